/*
 * Places an element made from a record, judges its parameters, and finds the layer and axes that
 * the record asks for. PlaceLike resets the orientation, so a frame from GetFrameOf has to be set
 * after it. ImportedElement holds the element until AddToProject hands it over.
 */
#include "ifc/ImportedElement.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/elements/Attributes.h"
#include "ifc/RecordValues.h"

#include <cmath>
#include <utility>

namespace IFC {

bool HasFiniteParameters(const ObjectModel::MEPObject& object)
{
    const ObjectModel::Params& params = object.GetAddParPtr();
    for (std::int32_t index = 0; index < params.Count(); ++index) {
        const auto isFinite = [&](Lumo::Cell cell) {
            // A cell that yields no number counts as 0.0 and passes.
            return std::isfinite(params.NumberAt(index, cell).value_or(0.0));
        };
        const Lumo::VarInfo info = *params.InfoAt(index);
        // The empty cell stands for the parameter itself. Array cells count from 1, so 0 rows skip
        // the loops.
        if (!isFinite({})) return false;
        for (std::int32_t row = 1; row <= info.rows; ++row)
            for (std::int32_t column = 1; column <= info.columns; ++column)
                if (!isFinite({row, column})) return false;
    }
    return true;
}

void ImportedElement::PlaceLike(const IFCMEPElement& record)
{
    object->ResetOrientation();
    object->SetLocation(Kelvra::ToPoint(record.location));
    if (const std::int16_t layer = EnsureLayer(record.layerName); layer > 0) object->SetLayer(layer);
    object->SetFloorNumber(record.story);
    object->SetAutoOnStoryVisibility(true);
}

ObjectModel::MEPObjectRef ImportedElement::AddToProject()
{
    object->AddToProject();
    // Leaves the member null, so that the destructor does not delete what the project now has.
    return std::exchange(object, nullptr);
}

std::int16_t EnsureLayer(const std::string& name)
{
    using BexelAttr::Layer;
    constexpr std::int16_t FirstLayer = 1;
    constexpr std::uint16_t OfLinkedDrawing = 0x20;
    constexpr std::uint16_t NotOursToChange = Layer::Locked | OfLinkedDrawing;
    constexpr std::uint16_t InTheWay = Layer::Hidden | Layer::Protected;

    AttributeRecord layer{.type = BexelAttr::idLayer, .name = name};
    if (HostApi::GetAttribute(layer) != NoError)
        return HostApi::CreateAttribute(layer) == NoError ? layer.index : FirstLayer;
    // A layer both hidden and locked stops here unchanged. One that is only hidden goes on, is
    // shown, and gives its own index.
    if (layer.flags & NotOursToChange) return FirstLayer;
    if (!(layer.flags & InTheWay)) return layer.index;

    layer.flags &= ~InTheWay;
    return HostApi::ModifyAttribute(layer) == NoError ? layer.index : FirstLayer;
}

std::optional<ObjectModel::PositionFrame> GetFrameOf(const IFCMEPElement& record)
{
    if (!IsUsable(record.xDirection) || !IsUsable(record.zDirection)) return std::nullopt;

    const Kelvra::Vector3 first = Kelvra::ToVector(record.xDirection).Normalized();
    // z only fixes the plane: x (1, 0, 0) with z (1, 0, 1) gives (0, 0.707, 0), made unit below.
    // Parallel directions give zero and are refused.
    const Kelvra::Vector3 second = Kelvra::ToVector(record.zDirection).Normalized().Cross(first);
    if (second.IsZero()) return std::nullopt;
    return ObjectModel::PositionFrame{.axes = {first, second.Normalized()}};
}

bool IsHeldByTheModel(const ObjectModel::MEPObject& object)
{
    return HasFiniteParameters(object) && object.HasNoVerticalProfiledPort();
}

}  // namespace IFC
