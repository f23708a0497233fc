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
    if (Utility::Is3DDatabase()) return;

    if (wholeElement) {
        if (object) clickPoint.z = object->GetElevation();
    } else if (!pick.IsOnNeig()) {
        clickPoint.z = pick.GetNeigZ(Kelvra::GetPlanCoord(clickPoint));
    } else if (const auto segment = ObjectModel::RigidSegment::CastFrom(object)) {
        clickPoint.z = segment->GetAxisElevationAt(clickPoint.x, clickPoint.y).value_or(clickPoint.z);
    }
}

void TactoPaletteModifier::BuildItems(EditingLayer::TactoPaletteContent& content) const
{
    if (object) content.commandCodes.push_back(MEPElementCommand);
    ClearTactoPaletteActions();
    if (!CanEditFromTactoPalette(object)) return;

    CreateTactoPaletteActions(pick, clickPoint, wholeElement);
    const std::vector<OfferedAction>& actions = TactoPaletteActions();
    for (auto offered = actions.rbegin(); offered != actions.rend(); ++offered) {
        auto item = std::make_unique<TactoPaletteItem>(offered->icon, offered->text, *offered->action);
        if (offered == actions.rbegin()) item->MarkLast();
        item->MarkHandedOver();
        content.items.push_back(std::move(item));
    }
}

bool CanEditFromTactoPalette(const ConstMEPObjectRef& object)
{
    const ConstPortRef port = object ? object->GetConstPort(0) : nullptr;
    return port && Utility::AreDomainToolDefaultsMEP(port->GetDomain()) && UnitManager(object).IsEditable();
}

}  // namespace Editing
