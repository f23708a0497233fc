/*
 * Works out whether the picked element can slide along a straight line, and then runs that slide.
 * The constructor derives the line and a plane through it from the element's ports and stores both
 * in `move`; where it finds none, `move` stays empty and the action is not applicable. Edit needs
 * the engine that Execute has prepared: it sets the input plane, offers the guide, and passes the
 * offset from AskOffset to Apply.
 */
#include "editing/offset/MoveInlineAction.h"

#include "editing/offset/MoveInlineActionTracker.h"
#include "editing/offset/OffsetActionDrawer.h"
#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/devices/InlineFlowDevice.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"

#include <cmath>

namespace Editing {

namespace {

using Kelvra::UnitZ;
using Kelvra::Vector3;
using ObjectModel::EndPortCount;
using ObjectModel::MEPObject;

/// How an element can slide.
struct Slide {
    Vector3 direction;
    // Not of unit length. It shrinks to zero when the directions it is crossed from are parallel,
    // and the constructor then refuses the slide.
    Vector3 planeNormal;
    /// The branch that travels with the element. Without one, both neighbours on the run are stretched.
    ConstPortRef branch = nullptr;
};

/// A fitting has one when it has three ports, or when its connected branches all lie on one line.
ConstPortRef FindBranchPort(const MEPObject& fitting)
{
    if (fitting.GetPortCount() == EndPortCount + 1) return fitting.GetConstPort(EndPortCount);

    ConstPortRef branch;
    for (int index = EndPortCount; index < fitting.GetPortCount(); ++index) {
        const ConstPortRef port = fitting.GetConstPort(index);
        if (!port->IsConnected()) continue;
        // With ports 2 and 3 connected, port 2 becomes the branch, and port 3 passes only if port
        // 2 lies opposite it. Null also comes back when no branch is connected.
        if (!branch)
            branch = port;
        else if (fitting.GetConstOppositePort(port) != branch)
            return nullptr;
    }
    return branch;
}

std::optional<Slide> SlideInRun(const MEPObject& object, const ConstPortRef& branch)
{
    const ConstPortRef first = object.GetConstPort(0);
    const ConstPortRef second = object.GetConstPort(1);
    // An elbow drops out here, as its two ends are not opposite each other; so does an element
    // with both ends free.
    if (object.GetConstOppositePort(first) != second || !(first->IsConnected() || second->IsConnected()))
        return std::nullopt;

    const Vector3 along = second->GetDirection().Normalized();
    if (branch) return Slide{along, along.Cross(branch->GetDirection()), branch};

    const Vector3 view =
        Utility::Is3DDatabase() ? Kelvra::ToVector(HostApi::Services().GetCamera().GetViewVector()) : UnitZ;
    // The double product is the reversed view without its part along the run, so the plane holds
    // the run and faces the viewer as squarely as it can. With along (1, 0, 0) and view (0, 0, 1)
    // it gives (0, 0, -1).
    return Slide{along, along.Cross(along.Cross(view))};
}

std::optional<Slide> SlideOnHost(const ObjectModel::TakeOff& takeOff)
{
    const ConstPortRef seat = takeOff.GetConstSecondPort();
    const ConstRigidSegmentRef host = ObjectModel::RigidSegment::CastFrom(seat->GetConnectedOwnerConst());
    // The host is tested first, since only a connected seat has a partner port to ask for its
    // index. A take-off joined to one of the host's two end ports is refused.
    if (!host || seat->GetConnectedPortConst()->GetIndex() < EndPortCount) return std::nullopt;

    const Vector3 along = host->GetAxis().GetDirection();
    return Slide{along, along.Cross(seat->GetDirection()), takeOff.GetConstFirstPort()};
}

std::optional<Slide> FindSlide(const ConstMEPObjectRef& object)
{
    if (!object || object->GetPortCount() < EndPortCount) return std::nullopt;

    if (Ledra::Is<ObjectModel::Fitting>(object)) {
        const ConstPortRef branch = FindBranchPort(*object);
        const auto takeOff = ObjectModel::TakeOff::CastFrom(object);
        return takeOff && !branch ? SlideOnHost(*takeOff) : SlideInRun(*object, branch);
    }
    if (Ledra::Is<ObjectModel::InlineFlowDevice>(object) && object->GetPortCount() == EndPortCount)
        return SlideInRun(*object, /*branch=*/nullptr);
    return std::nullopt;
}

}  // namespace

MoveInlineAction::MoveInlineAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : OffsetActionBase(pick, clickPoint)
{
    const ConstMEPObjectRef object = GetUsableObject();
    const std::optional<Slide> slide = FindSlide(object);
    if (!slide || slide->planeNormal.IsNotLongerThan(Kelvra::Tolerance)) return;
    // In plan OffsetActionFilter holds the point still for a vertical slide, so no offset could be
    // entered.
    if (!Utility::Is3DDatabase() && slide->direction.IsParallel(UnitZ)) return;

    move = Move{object, slide->branch, slide->planeNormal, Utility::UndoName::MoveInline, slide->direction};
}

ErrorCode MoveInlineAction::Edit()
{
    // In plan the filter finds the point on the slide line also when the plane is seen edge-on.
    if (!SetInputPlane() && Utility::Is3DDatabase()) return ErrAborted;
    OfferSlideGuide();

    MoveInlineActionTracker tracker(engine->GetReferencePoint(), *engine->GetSlideDirection());
    OffsetActionDrawer drawer(*engine, &tracker);
    return Apply(AskOffset(drawer, &tracker.GetTracker(), UI::EditingPrompt::EnterDragToPoint));
}

void MoveInlineAction::OfferSlideGuide() const
{
    const Vector3& along = *engine->GetSlideDirection();
    // The guide is an angle in plan: along (1, 1, 0) gives atan2(1, 1), which is 45 degrees. A
    // vertical direction has no such angle.
    const bool uprightIn3D = Utility::Is3DDatabase() && Kelvra::IsZeroWithin(engine->GetPlaneNormal().z);
    if (!along.IsParallel(UnitZ) && !uprightIn3D)
        HostApi::Services().SetInputDirection(Kelvra::ToCoord(engine->GetReferencePoint()),
                                              std::atan2(along.y, along.x));
}

}  // namespace Editing
