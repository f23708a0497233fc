#include "routing/run/LayerCheck.h"

#include "host/HostApi.h"
#include "host/elements/Attributes.h"
#include "host/services/HostServices.h"
#include "routing/CurrentRoutingData.h"
#include "routing/run/LayerDialogs.h"
#include "utility/elements/Attributes.h"

namespace Routing {

using BexelAttr::Layer;

namespace {

/// A question about a layer. An accepted answer replaces the layer by the chosen one.
struct LayerQuestion {
    bool AskForAnotherLayer();
    bool AskToShowOrChange();

    Ledra::ConstRef<Layer> layer;
};

bool LayerQuestion::AskForAnotherLayer()
{
    constexpr std::int16_t NoLayer = -1;
    DialogChooseLayer dialog(layer ? layer->GetIndex() : NoLayer);
    if (!dialog.Invoke()) return false;

    layer = Utility::GetLayerAttributeRef(dialog.GetLayerIndex());
    return true;
}

bool LayerQuestion::AskToShowOrChange()
{
    DialogChooseOrShowLayer dialog(layer->GetIndex(), layer->GetName());
    if (!dialog.Invoke()) return false;

    if (dialog.GetChoice() == DialogChooseOrShowLayer::Choice::Show) {
        Utility::ShowLayer(layer->GetIndex(), /*show=*/true);
        HostApi::Services().RefreshLayerVisibility();
    } else if (const auto chosen = Utility::GetLayerAttributeRef(dialog.GetLayerIndex())) {
        layer = chosen;
    }
    return true;
}

}  // namespace

bool IsLayerUsable(const Ledra::ConstRef<Layer>& layer)
{
    return layer && !layer->HasFlag(Layer::Protected) && !layer->HasFlag(Layer::Locked);
}

RoutingResult LayerCheck::Run()
{
    // A layer chosen in place of a hidden one is asked about again from the start, as it may be locked.
    LayerQuestion question{Utility::GetLayerAttributeRef(routingData.GetLayerIndex())};
    for (;;) {
        while (!IsLayerUsable(question.layer))
            if (!question.AskForAnotherLayer()) return RoutingResult::Abort;
        if (!question.layer->HasFlag(Layer::Hidden)) break;
        if (!question.AskToShowOrChange()) return RoutingResult::Abort;
    }

    routingData.SetLayerIndex(question.layer->GetIndex());
    return RoutingResult::Ok;
}

}  // namespace Routing
