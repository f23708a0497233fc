/*
 * Fills the host's palette content for one pick. The constructor finds the picked object and,
 * outside a 3D database, may correct the elevation of the click. BuildItems then replaces the kept
 * actions by those that apply to this pick, and wraps each in an item that refers to it. The
 * modifier keeps only a reference to the pick, which therefore has to outlive it.
 */
#include "editing/TactoPaletteModifier.h"

#include "editing/TactoPaletteActions.h"
#include "geometry/HostCoords.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/network/UnitManager.h"

#include <memory>
#include <utility>

namespace Editing {
namespace {

/// The command of the host's own that its palette shows for every MEP element.
constexpr std::int16_t MEPElementCommand = 3203;

}  // namespace

TactoPaletteModifier::TactoPaletteModifier(const NeigData& pick, const Kelvra::BasicPoint& clickPoint,
                                           bool wholeElement, bool skipElevation)
    : pick(pick),
      object(ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(pick.GetElem()))),
      clickPoint(clickPoint),
      wholeElement(wholeElement)
{
    if (!skipElevation) AdjustClickElevation();
}

void TactoPaletteModifier::AdjustClickElevation()
{
    // In a 3D database the click keeps the elevation it came with.
    if (Utility::Is3DDatabase()) return;

    if (wholeElement) {
        if (object) clickPoint.z = object->GetElevation();
    } else if (!pick.IsOnNeig()) {
        clickPoint.z = pick.GetNeigZ(Kelvra::GetPlanCoord(clickPoint));
    } else if (const auto segment = ObjectModel::RigidSegment::CastFrom(object)) {
        // A segment without an axis elevation at this place, like an object that is no rigid
        // segment, leaves the click's elevation unchanged.
        clickPoint.z = segment->GetAxisElevationAt(clickPoint.x, clickPoint.y).value_or(clickPoint.z);
    }
}

void TactoPaletteModifier::BuildItems(EditingLayer::TactoPaletteContent& content) const
{
    if (object) content.commandCodes.push_back(MEPElementCommand);
    // Comes before the check below, so that a pick that cannot be edited does not leave the
    // actions of an earlier one behind.
    ClearTactoPaletteActions();
    if (!CanEditFromTactoPalette(object)) return;

    CreateTactoPaletteActions(pick, clickPoint, wholeElement);
    std::vector<std::unique_ptr<TactoPaletteItem>> items;
    for (const TactoPaletteClass& paletteClass : GetTactoPaletteClasses()) {
        if (EditActionBase* action = paletteClass.find())
            items.push_back(std::make_unique<TactoPaletteItem>(paletteClass.entry, *action));
    }
    // Marked in table order, before the reversal: the last item is the first one that the host
    // receives.
    if (!items.empty()) items.back()->MarkLast();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        (*item)->MarkHandedOver();
        content.items.push_back(std::move(*item));
    }
}

bool CanEditFromTactoPalette(const ConstMEPObjectRef& object)
{
    // A null object or a missing first port ends the test here, before the port's domain is read.
    const ConstPortRef port = object ? object->GetConstPort(0) : nullptr;
    return port && Utility::AreDomainToolDefaultsMEP(port->GetDomain()) && UnitManager(object).IsEditable();
}

}  // namespace Editing
