#include "routing/run/LayerDialogs.h"

#include <string_view>

namespace Routing {

namespace {

constexpr int ChooseOrShowLayerLayout = 6006;
constexpr int ChooseLayerLayout = 6007;

void FillInLayerName(Panko::TextItem& item, const std::string& name)
{
    constexpr std::string_view Placeholder = "%s";
    std::string text = item.GetText();
    if (const std::size_t place = text.find(Placeholder); place != std::string::npos)
        item.SetText(text.replace(place, Placeholder.size(), '"' + name + '"'));
}

}  // namespace

DialogChooseLayer::DialogChooseLayer(std::int16_t layerIndex)
    : OKCancelDlgBase(ChooseLayerLayout, /*okItem=*/1, /*cancelItem=*/6)
{
    layers.SetUpAsLayerPopup();
    layers.SetValue(layerIndex);
}

DialogChooseOrShowLayer::DialogChooseOrShowLayer(std::int16_t layerIndex, const std::string& layerName)
    : OKCancelDlgBase(ChooseOrShowLayerLayout, /*okItem=*/1, /*cancelItem=*/8)
{
    layers.SetUpAsLayerPopup();
    layers.SetValue(layerIndex);
    show.Select();
    FillInLayerName(message, layerName);
    FillInLayerName(show, layerName);
}

}  // namespace Routing
