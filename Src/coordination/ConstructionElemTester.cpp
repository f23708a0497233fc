/*
 * Tests one model element against the indexed MEP elements and adds each pair with enough common
 * volume to the ClashList. Test converts the element to a temporary body in the session, queries
 * the index with its box, and lets TestPair intersect and measure each candidate. Curtain walls
 * take another path: candidates are collected per part, then the whole wall is converted again for
 * each candidate under an intersection link. Bodies are removed from the session after use, so
 * that one test does not leave its geometry to the next. What cannot be converted or measured is
 * reported, and the run goes on.
 */
#include "coordination/ConstructionElemTester.h"

#include "coordination/ClashList.h"
#include "coordination/CollisionReporter.h"
#include "coordination/MEPObjectOctTree.h"
#include "host/HostApi.h"
#include "host/coordination/SolidOperations.h"
#include "host/database/Transaction.h"
#include "host/elements/BuildingElement.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/EndCap.h"
#include "objectmodel/fittings/Obstruction.h"
#include "objectmodel/fittings/Offset.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/junctions/Junction.h"
#include "objectmodel/segments/RigidSegment.h"

#include <algorithm>
#include <unordered_map>

namespace Coordination {
namespace {

using namespace ObjectModel;

/// One cubic centimetre, in cubic metres.
constexpr double LeastClashVolume = 1e-6;

template <class... Kinds>
bool IsOneOf(const ConstMEPObjectRef& object)
{
    return (Ledra::Is<Kinds>(object) || ...);
}

// The order matters: the first must be the straight, so callers ask both ways round. A bend and a
// straight match in one of the two, while two bends match in neither.
bool IsRunPairKinds(const ConstMEPObjectRef& a, const ConstMEPObjectRef& b)
{
    return Ledra::Is<RigidSegment>(a) &&
           IsOneOf<RigidSegment, Bend, EndCap, Junction, Obstruction, Offset, TakeOff, Transition>(b);
}

MEPObjectRef MEPObjectOf(const ElementRef& element)
{
    return MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(element));
}

/// A straight and what is joined to it may overlap, as a take-off does with the insulation round its seat.
/// The first element is given by its MEP object.
bool IsConnectedRunPair(const ConstMEPObjectRef& a, const ElementRef& mepElement)
{
    // Without a MEP object of its own, an element is never one of a run pair.
    if (!a) return false;
    const ConstMEPObjectRef b = MEPObjectOf(mepElement);
    if (!IsRunPairKinds(a, b) && !IsRunPairKinds(b, a)) return false;
    const std::vector<ConstMEPObjectRef> neighbours = a->GetConnectedObjects();
    return std::ranges::find(neighbours, b) != neighbours.end();
}

/// The user has settled such a pair already, so it is reported instead of tested.
bool SkipSolidOperation(const ElementRef& element, const ElementRef& mepElement)
{
    // The operation may have been set up from either element, so both directions are asked.
    if (!CSG::IsConnected(element, mepElement) && !CSG::IsConnected(mepElement, element)) return false;
    CollisionReporter::Get().ReportSolidOperationSkip(mepElement->GetGuid(), element->GetGuid());
    return true;
}

/// Reduces a curtain wall's parts to what they share with a MEP element, for as long as it lives.
class IntersectionLink {
public:
    IntersectionLink(const ElementRef& wall, const ElementRef& mepElement)
        : wall(wall), mepElement(mepElement)
    {
        CSG::AddLink(wall, mepElement, CSG::Operation::Intersect);
    }
    // A copy would remove the same link a second time when it is destroyed.
    IntersectionLink(const IntersectionLink&) = delete;
    IntersectionLink& operator=(const IntersectionLink&) = delete;
    ~IntersectionLink() { CSG::RemoveLink(wall, mepElement); }

private:
    ElementRef wall;
    ElementRef mepElement;
};

}  // namespace

void ConstructionElemTester::Test(const ElementRef& element, ClashList& clashes)
{
    if (index.IsEmpty() || !element) return;
    const TempModelSession::Conversion conversion(session);
    if (const WallRef wall = Ledra::DynamicCast<BexelElem::CurtainWall>(element))
        return TestCurtainWall(wall, clashes);

    const MEPObjectRef object = MEPObjectOf(element);
    const TempModelSession::Converted body = ConvertWithoutInsulation(element, object);
    if (body.guid.IsNull()) {
        // An opening may have no body without that being an error; it is reported only if its
        // conversion failed. For other elements a missing body is always reported.
        if (body.failed || !Ledra::Is<BexelElem::Opening>(element))
            CollisionReporter::Get().ReportNo3D(element->GetGuid());
        return;
    }

    // The body was converted just above, so its box is only looked up here and not converted anew.
    if (const BoundedObject bounded(element, session, /*convertIfMissing=*/false); bounded.box) {
        for (const MEPObjectRef& candidate : index.Query(*bounded.box)) {
            const ElementRef mepElement = candidate->GetSymbol();
            // MEP elements are tested as construction too, and so find themselves in the index.
            if (mepElement && mepElement != element && !TestPair(element, object, mepElement, clashes))
                CollisionReporter::Get().ReportIntersectionError(mepElement->GetGuid(), element->GetGuid());
        }
    }
    // Removed only after the last candidate, because TestPair intersects against this element by
    // its GUID.
    session.RemoveModelElement(body.guid);
}

TempModelSession::Converted ConstructionElemTester::ConvertWithoutInsulation(const ElementRef& element,
                                                                             const MEPObjectRef& object)
{
    // Insulation that touches only insulation is no clash.
    if (!object || !object->SupportsInsulation() || !object->GetInsulationShown())
        return session.ConvertElement(element);

    // Switches the insulation off just for this conversion. The returned value is made before the
    // transaction is destroyed, so the conversion sees the element bare, and nothing here commits
    // the change. The candidates are not stripped, so a bare body that meets another's insulation
    // can still count.
    const Elvo::Transaction neverCommitted;
    object->SetInsulationShown(false);
    return session.ConvertElement(element);
}

std::optional<double> ConstructionElemTester::VolumeOf(const VM::Guid& modelElement) const
{
    return HostApi::CoordinationServices().GetElementVolume(*session.GetModel(), modelElement);
}

bool ConstructionElemTester::TestPair(const ElementRef& element, const ConstMEPObjectRef& object,
                                      const ElementRef& mepElement, ClashList& clashes)
{
    // Clashes are stored with the MEP element first. If duct A was tested and ran into duct B, the
    // list holds {B, A}; when B is tested later and finds A, this asks for {B, A} and the pair is
    // not recorded twice.
    const bool foundInReverse = clashes.Contains({element, mepElement});
    if (foundInReverse || IsConnectedRunPair(object, mepElement) || SkipSolidOperation(element, mepElement))
        return true;

    const TempModelSession::Converted common = session.AddIntersectionElement(element->GetGuid(), mepElement);
    // No common body without a failure means that the two do not meet, which is a valid result.
    if (common.guid.IsNull()) return !common.failed;

    const std::optional<double> volume = VolumeOf(common.guid);
    session.RemoveModelElement(common.guid);
    // An empty optional compares less than any number, so an unmeasured volume never becomes a
    // clash; it gives false below and is reported.
    if (volume >= LeastClashVolume) clashes.Add({mepElement, element});
    return volume.has_value();
}

void ConstructionElemTester::TestCurtainWall(const WallRef& wall, ClashList& clashes)
{
    if (session.ConvertElement(wall).failed) return CollisionReporter::Get().ReportNo3D(wall->GetGuid());
    const PartCandidates candidates = CollectPartCandidates(wall);
    // The unlinked wall served only to get the boxes of its parts; TestCurtainWallAgainst converts
    // it again with a link.
    session.RemoveCurtainWall(*wall);

    for (const auto& [mepElement, parts] : candidates)
        if (!TestCurtainWallAgainst(wall, mepElement, parts, clashes))
            CollisionReporter::Get().ReportIntersectionError(mepElement->GetGuid(), wall->GetGuid());
}

ConstructionElemTester::PartCandidates ConstructionElemTester::CollectPartCandidates(const WallRef& wall)
{
    PartCandidates candidates;
    // Maps each MEP object to its place in candidates, so an object that meets several parts gets
    // one entry with all of them, and the order of first meeting is kept.
    std::unordered_map<MEPObjectRef, std::size_t> positions;
    for (const ElementRef& part : wall->EnumerateCWParts()) {
        const BoundedObject bounded(part, session, /*convertIfMissing=*/false);
        if (!bounded.box) continue;
        for (const MEPObjectRef& object : index.Query(*bounded.box)) {
            const auto [position, isNew] = positions.try_emplace(object, candidates.size());
            if (isNew) candidates.emplace_back(object->GetSymbol(), Parts());
            candidates[position->second].second.push_back(part);
        }
    }
    return candidates;
}

bool ConstructionElemTester::TestCurtainWallAgainst(const WallRef& wall, const ElementRef& mepElement,
                                                    const Parts& parts, ClashList& clashes)
{
    // Asked before the link below is made, so that only an operation that was already there
    // counts.
    if (SkipSolidOperation(wall, mepElement)) return true;

    const IntersectionLink link(wall, mepElement);
    bool measured = !session.ConvertElement(wall).failed;
    double total = 0.0;
    for (const ElementRef& part : parts) {
        // The shared volumes of the parts are summed until they reach the limit. Parts with 4e-7,
        // 3e-7 and 5e-7 make 1.2e-6, a clash, although none reaches 1e-6 alone. After a failed
        // measurement the sum is still below the limit, so the pair is reported and not added.
        if (!measured || total >= LeastClashVolume) break;
        // A part without a body in the session adds nothing and is no failure.
        if (!session.Contains(part)) continue;
        const std::optional<double> volume = VolumeOf(part->GetGuid());
        measured = volume.has_value();
        total += std::max(volume.value_or(0.0), 0.0);
    }
    // Runs after a failure as well, and before the link is removed at the end of the method.
    session.RemoveCurtainWall(*wall);

    if (total >= LeastClashVolume) clashes.Add({mepElement, wall});
    return measured;
}

}  // namespace Coordination
