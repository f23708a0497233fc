/*
 * Gives the object model tests their small elements: a part by name, a straight of a chosen domain
 * and section, and a take-off joined to a host. Make creates the element and casts it to the kind
 * asked for. MakeStraight fills a parameter set and applies it to a default segment, and Mount
 * picks a placement candidate and connects it by hand. SetParam regenerates after its change, so
 * ports read afterwards match the new value.
 */
#pragma once

#include "objectmodel/Family.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/parameters/ElementParams.h"
#include "tests/geometry/GeometryMatchers.h"
#include "tests/support/Scenario.h"
#include "utility/placement/Candidates.h"

#include <string>

namespace Testing {

using namespace Kelvra;
using namespace ObjectModel;
using namespace Topology;

using SegmentRef = Ledra::Ref<RigidSegment>;

/// Makes elements outside the project, as the tools do before they commit.
class Workbench : public Scenario {
protected:
    static constexpr PortSize Flat{0.4, 0.2, Shape::Rectangle};
    static constexpr PortSize Round{0.1, 0.1, Shape::Circle};

    template <class Kind = MEPObject>
    static Ledra::Ref<Kind> Make(const std::string& part)
    {
        return Kind::CastFrom(MEPObject::CreateFromLibPartName(part));
    }

    /// Four metres from the origin.
    static SegmentRef MakeStraight(Domain domain, const PortSize& section, const Vector3& direction = UnitX,
                                   const Vector3& widthDirection = UnitY)
    {
        // The two directions have to be square to each other. A straight along UnitY therefore
        // needs its own width direction, while one along UnitZ can keep the default.
        auto params = Utility::RigidSegmentParams::Create(domain);
        params.direction = direction;
        params.widthDirection = widthDirection;
        params.straightLength = 4.0;
        params.section = section;
        const SegmentRef straight =
            Utility::CreateDefaultRigidSegment(Utility::GetDomainSubtypeTable(domain));
        params.ApplyToObject(straight);
        params.UpdateObject(straight);
        return straight;
    }

    /// Seats a new take-off on the segment by the given one of its four rolls, and joins the two.
    static Ledra::Ref<TakeOff> Mount(const Ledra::Ref<TakeOff>& model, const SegmentRef& host,
                                     const BasicPoint& at, std::size_t roll = 0)
    {
        // The trial copy is mounted, not the model, so one model can be mounted several times.
        // With a level duct along x, rolls 0 to 3 seat it on the -y side, the top, the +y side and
        // the bottom.
        const auto takeOff =
            TakeOff::CastFrom(model->CollectInsertionCandidates(host, at, {}).pairs.at(roll).first);
        const PortRef sidePort = host->AddSidePort(takeOff->GetSeat());
        // The new side port takes its settings from the take-off before the two are joined, so
        // that they match once connected. The host is regenerated last, when its port list and the
        // connection are complete.
        sidePort->AdoptSettingsFrom(takeOff->GetSecondPort(), /*swapSizes=*/false);
        sidePort->ConnectTo(takeOff->GetSecondPort());
        host->Regenerate();
        return takeOff;
    }

    static void SetParam(const MEPObjectRef& object, std::string_view name, double value)
    {
        object->ModifyParams([&](Params& params) { SetNumParam(params, name, value); });
        object->Regenerate();
    }

    static ConnectionType Flanged(ConnectorClass domain)
    {
        // Which flange is used does not matter to the callers, so the first of the class will do.
        // The class has to suit the ports that receive the type.
        return CollectConnectionTypesOfClass(domain, ConnectionClass::Flanged).at(0);
    }

    static bool Fit(const ConstPortRef& a, const ConstPortRef& b)
    {
        return a->CheckCompatibility(b, JoinedPortChecks);
    }
};

}  // namespace Testing
