/*
 * Gathers the MEP elements of a run and finds those near a given box. Both Fill methods start from
 * the symbols on layers that are not excluded and that have a MEP object; the coordination set
 * narrows them further. Build then measures each one in a temporary session and files its box, so
 * the index must be filled before it is queried.
 */
#include "coordination/MEPObjectOctTree.h"

#include "coordination/CollisionReporter.h"
#include "coordination/ProcessIndicator.h"
#include "coordination/TempModelSession.h"
#include "geometry/services/HostEnvironment.h"
#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"

#include <unordered_set>

namespace Coordination {
namespace {

/// How far, in metres, each box is grown, so that elements that only touch are still found.
constexpr double Margin = 1e-4;

VM::Box3 Grown(const VM::Box3& box)
{
    return {box.xMin - Margin, box.yMin - Margin, box.xMax + Margin,
            box.yMax + Margin, box.zMin - Margin, box.zMax + Margin};
}

std::vector<MEPObjectOctTree::Member> VisibleMEPElements()
{
    std::vector<MEPObjectOctTree::Member> result;
    for (const ElementRef& element : Kelvra::GetModelDatabase()->GetElements(Elvo::ElementType::Symb)) {
        auto symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
        if (!symbol || HostApi::Services().IsLayerExcluded(symbol->GetLayer())) continue;
        if (auto object = ObjectModel::MEPObjectOfSymbol(symbol))
            result.push_back({std::move(symbol), std::move(object)});
    }
    return result;
}

}  // namespace

bool MEPObjectOctTree::FillFromAllMEPElements(ProcessIndicator& indicator)
{
    return Build(VisibleMEPElements(), indicator);
}

bool MEPObjectOctTree::FillFromCoordinationSet(ProcessIndicator& indicator)
{
    const HostCoordinationServices& services = HostApi::CoordinationServices();
    const Ledra::ConstRefList<Elvo::GeneralElem> members = services.FillElementSet();
    const std::unordered_set<Ledra::ConstRef<Elvo::GeneralElem>> set(members.begin(), members.end());

    std::vector<Member> elements = VisibleMEPElements();
    // Being in the set or being accepted by the host is enough; only a member that fails both is
    // dropped.
    std::erase_if(elements, [&](const Member& member) {
        return !set.contains(member.element) && !services.AcceptElement(member.element);
    });
    return Build(elements, indicator);
}

bool MEPObjectOctTree::Build(const std::vector<Member>& elements, ProcessIndicator& indicator)
{
    // Only the boxes are kept, so the bodies converted for measuring need no longer life than this
    // session.
    TempModelSession session;
    const auto measure = [&](const Member& member) {
        const BoundedObject bounded(member.element, session, /*convertIfMissing=*/true);
        // An element without a box is reported and left out of the index, and the gathering goes
        // on.
        if (bounded.box)
            Insert(*bounded.box, member.object);
        else
            CollisionReporter::Get().ReportNo3D(member.element->GetGuid());
    };
    return indicator.RunPhase(LoadIndexedString(CollisionTextList, CollisionText::GatheringPhase), elements,
                              measure);
}

void MEPObjectOctTree::Insert(const VM::Box3& box, const ObjectModel::MEPObjectRef& object)
{
    // Query uses the tree's answers as positions in entries, so both must grow together and in the
    // same order.
    tree.Insert(Grown(box));
    entries.push_back({object, box.zMin, box.zMax});
}

std::vector<ObjectModel::MEPObjectRef> MEPObjectOctTree::Query(const VM::Box3& box) const
{
    // In plan the margin counts on both boxes, in height only once.
    const VM::Box3 reach = Grown(box);
    std::vector<ObjectModel::MEPObjectRef> found;
    for (const std::size_t index : tree.Query(reach)) {
        const Entry& entry = entries[index];
        // Heights are compared with the box as inserted. Take an entry that ends at 1.0: a query
        // box from 1.00005 reaches down to 0.99995 and finds it, one from 1.00015 reaches only to
        // 1.00005 and does not. The same gap in plan would be bridged, as both boxes are grown
        // there.
        if (entry.zMin < reach.zMax && entry.zMax > reach.zMin) found.push_back(entry.object);
    }
    return found;
}

}  // namespace Coordination
