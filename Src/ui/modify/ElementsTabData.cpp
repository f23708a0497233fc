#include "ui/modify/ElementsTabData.h"

#include "objectmodel/ICableCarrier.h"

namespace UI {

void ElementsTabData::ReadFrom(const Utility::ConstMEPObjectRef& object)
{
    using enum ObjectModel::DetailLevel3D;
    const std::int16_t system = object->GetMEPSystem(/*checkDomain=*/true);
    mepSystem = system < 0 ? 0 : system;
    const ObjectModel::DetailLevel3D level = object->GetDetailLevel3D();
    // The tab offers only these three; the others show as off and stay unless the user chooses.
    detailLevel = level == Simple || level == Detailed ? level : Off;
    useSystemMaterial = object->GetUseSystemMaterial();
    layer = object->GetLayer();
}

void DuctElementsTabData::ReadFrom(const Utility::ConstMEPObjectRef& object)
{
    ElementsTabData::ReadFrom(object);
    if (!object->SupportsInsulation()) return;
    insulationShown = object->GetInsulationShown();
    insulationThickness = object->GetInsulationThickness();
}

void CableElementsTabData::ReadFrom(const Utility::ConstMEPObjectRef& object)
{
    ElementsTabData::ReadFrom(object);
    if (const auto* carrier = dynamic_cast<const ObjectModel::ICableCarrier*>(object.Get()))
        covered = carrier->IsCovered();
}

}  // namespace UI
