// The way from an MEP object to its host element and that element's parameters and settings.

#include "objectmodel/MEPObject.h"

#include "geometry/HostCoords.h"
#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/elements/Label.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "objectmodel/Associations.h"
#include "objectmodel/segments/FlexibleSegment.h"

namespace ObjectModel {

using BexelElem::Symb;

namespace {

constexpr int DetailLevelNameList = 32808;

// Accepts null, so callers can pass on the result of GetSymbol unchecked.
void Rebuild(const Ledra::Ref<Symb>& element)
{
    if (element) HostApi::LibraryServices().RebuildElement(element);
}

}  // namespace

std::string GetDetailLevelName(DetailLevel3D level)
{
    // List items count from 1 and begin with NotDefined: -1 gives item 1, Off gives 2 and Smooth
    // gives 6. A new level must keep the enum and the list in step.
    const int item = static_cast<int>(level) - static_cast<int>(DetailLevel3D::NotDefined) + 1;
    return LoadIndexedString(DetailLevelNameList, item);
}

Ledra::Ref<Symb> MEPObject::GetSymbol()
{
    // The element is not a member; it is looked up in the association on each call. The result can
    // be null, which is why the methods below test it before use.
    return SymbolToMEPObjectAssociation.GetLeftRef(GetRef());
}

Ledra::ConstRef<Symb> MEPObject::GetConstSymbol() const
{
    return SymbolToMEPObjectAssociation.GetLeftRef(GetRef());
}

Ledra::ConstRef<Symb> MEPObject::GetSymbolOf(const ConstMEPObjectRef& object)
{
    return SymbolToMEPObjectAssociation.GetLeftRef(object);
}

ErrorCode MEPObject::SetSymbol(const Ledra::Ref<Symb>& element)
{
    return SymbolToMEPObjectAssociation.Connect(element, Self());
}

std::string MEPObject::GetLibPartName() const
{
    const auto element = GetConstSymbol();
    return element ? element->GetLibPartId().GetName() : std::string();
}

bool MEPObject::HasValidLibPart() const
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    const auto element = GetConstSymbol();
    return library && element && library->IsValidLibPart(element->GetLibPartId());
}

std::int16_t MEPObject::GetLayer() const
{
    const auto element = GetConstSymbol();
    // Layer 0 stands for a missing element here.
    return element ? element->GetLayer() : 0;
}

void MEPObject::SetLayer(std::int16_t layer)
{
    if (const auto element = GetSymbol()) element->SetLayer(layer);
}

void MEPObject::SetAutoOnStoryVisibility(bool automatic)
{
    if (const auto element = GetSymbol()) element->SetAutoOnStoryVisibility(automatic);
}

void MEPObject::Select() const
{
    if (const auto element = GetConstSymbol()) HostApi::Services().AddToSelection(element);
}

Ledra::Ref<BexelElem::Label> MEPObject::GetLabel()
{
    const auto element = GetSymbol();
    return element ? element->GetLabel() : nullptr;
}

void MEPObject::MoveLabel(const Kelvra::Vector3& planOffset, bool force)
{
    // Only the plan part of the offset counts, so a purely vertical move leaves the label alone
    // unless forced.
    if (!force && planOffset.InPlan().IsNotLongerThan(Kelvra::Tolerance)) return;
    if (const auto label = GetLabel()) label->DisplacePointerCoords(Kelvra::GetPlanCoord(planOffset));
}

void MEPObject::MarkLabelForRecalc()
{
    if (const auto label = GetLabel()) label->MarkForRecalc();
}

const Params& MEPObject::GetAddParPtr() const
{
    // Static because the method returns a reference, which must outlive the call. Getters built on
    // this method therefore need no element check of their own.
    static const Params none;
    const auto element = GetConstSymbol();
    return element ? *element->GetAddParPtr() : none;
}

Params MEPObject::GetAddParHandle() const
{
    return GetAddParPtr();
}

void MEPObject::SetAddParHandle(Params params, ParamStore store)
{
    const auto element = GetSymbol();
    // Without an element the block is dropped silently. ModifyParams then works on an empty copy,
    // and its changes are lost with it.
    if (!element) return;
    if (store == ParamStore::RunTime)
        element->SetRunTimeAddParHDL(std::move(params));
    else
        element->SetStoredAddParHDL(std::move(params));
}

void MEPObject::SetProgramFlag()
{
    ModifyParams([](Params& params) { SetIntParam(params, Param::SetProgram, 1); });
}

// The base UpdateSymbol performs the same rebuild as the other branch, so the flag matters only
// for classes that override it. The sizes are copied last so that they come from the parameters as
// the rebuild left them.
void MEPObject::Regenerate(bool updateSymbol)
{
    if (updateSymbol)
        UpdateSymbol();
    else
        Rebuild(GetSymbol());
    CopyLibPartSizes();
}

void MEPObject::UpdateSymbol()
{
    Rebuild(GetSymbol());
}

ErrorCode MEPObject::CopyLibPartSizes()
{
    const auto element = GetSymbol();
    // An element without the size flag has nothing to copy, which counts as success.
    if (!element || !element->HasSizeFlag()) return NoError;

    const std::optional<double> a = GetSizeA(GetAddParPtr());
    const std::optional<double> b = GetSizeB(GetAddParPtr());
    // Both sizes are read before either is written, so a missing one leaves the element's sizes as
    // they were.
    if (!a || !b) return ErrBadData;
    element->SetSizeA(*a);
    element->SetSizeB(*b);
    return NoError;
}

std::int16_t MEPObject::GetMEPSystem(bool checkDomain) const
{
    const ConstPortRef port = GetConstMainPort();
    return port ? port->GetSystemIndex(checkDomain) : -1;
}

// The base class ignores the request; a class whose system can be set has to override this.
void MEPObject::SetMEPSystem(std::int16_t, bool) {}

bool MEPObject::SupportsInsulation() const
{
    // The presence of the parameter decides, not its value: a part with insulation switched off
    // still supports it.
    return HasParam(GetAddParPtr(), Param::InsulationShown);
}

bool MEPObject::GetInsulationShown() const
{
    return GetBoolParam(GetAddParPtr(), Param::InsulationShown);
}

double MEPObject::GetInsulationThickness() const
{
    return GetNumParam(GetAddParPtr(), Param::InsulationThickness);
}

void MEPObject::SetInsulationShown(bool shown)
{
    ModifyParams([&](Params& params) { SetBoolParam(params, Param::InsulationShown, shown); });
}

void MEPObject::SetInsulationThickness(double thickness)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::InsulationThickness, thickness); });
}

void MEPObject::CopyInsulationFrom(const ConstMEPObjectRef& other)
{
    if (!SupportsInsulation()) return;
    // A neighbour that is missing or cannot carry insulation switches it off here. The thickness
    // parameter keeps its old value.
    if (!other || !other->SupportsInsulation()) {
        SetInsulationShown(false);
        return;
    }
    SetInsulationShown(other->GetInsulationShown());
    const double thickness = other->GetInsulationThickness();
    // A thickness that fails this test is not taken over, though the shown flag already has been.
    // The element then keeps its own thickness.
    if (Kelvra::IsNonNegativeWithin(thickness)) SetInsulationThickness(thickness);
}

DetailLevel3D MEPObject::GetDetailLevel3D() const
{
    using enum DetailLevel3D;
    const Params& params = GetAddParPtr();
    // Parts store the level either as a number or as text. The number wins where both exist, and
    // it is cast without a range check.
    if (HasParam(params, Param::DetailLevel3D))
        return static_cast<DetailLevel3D>(GetIntParam(params, Param::DetailLevel3D));

    const std::string name = GetStringParam(params, Param::DetailLevel3DText);
    // The text must equal the listed name exactly. Since NotDefined is not among the candidates,
    // its own name, like any unknown text, falls through to the final return.
    for (const DetailLevel3D level : {Off, Simple, Detailed, Draft, Smooth}) {
        if (name == GetDetailLevelName(level)) return level;
    }
    return NotDefined;
}

void MEPObject::SetDetailLevel3D(DetailLevel3D level)
{
    ModifyParams([&](Params& params) {
        // Uses the same test as GetDetailLevel3D, so the value is written to the parameter that
        // the getter reads. Changing the choice in one place requires the same change in the
        // other.
        if (HasParam(params, Param::DetailLevel3D))
            SetIntParam(params, Param::DetailLevel3D, static_cast<std::int32_t>(level));
        else
            SetStringParam(params, Param::DetailLevel3DText, GetDetailLevelName(level));
    });
}

bool MEPObject::GetUseSystemMaterial() const
{
    return GetBoolParam(GetAddParPtr(), Param::UseSystemMaterial);
}

void MEPObject::SetUseSystemMaterial(bool use)
{
    ModifyParams([&](Params& params) { SetBoolParam(params, Param::UseSystemMaterial, use); });
}

// Lets callers that include only MEPObject.h ask this without the definition of FlexibleSegment.
bool IsFlexibleSegmentRef(const ConstMEPObjectRef& object)
{
    return Ledra::Is<FlexibleSegment>(object);
}

}  // namespace ObjectModel
