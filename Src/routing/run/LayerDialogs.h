#pragma once

#include <cstdint>
#include <string>

#include "host/dialogs/Buttons.h"
#include "host/dialogs/UserControls.h"
#include "ui/common/OKCancelDlgBase.h"

namespace Routing {

/// Asks for another layer, because the routing layer takes no elements.
class DialogChooseLayer : public UI::OKCancelDlgBase {
public:
    explicit DialogChooseLayer(std::int16_t layerIndex);

    std::int16_t GetLayerIndex() const { return static_cast<std::int16_t>(layers.GetValue()); }

private:
    Widra::Widra257 layers{dialog, 4};
};

/// Asks what to do about a hidden routing layer.
class DialogChooseOrShowLayer : public UI::OKCancelDlgBase {
public:
    enum class Choice { Show = 0, ChooseAnother = 1 };

    DialogChooseOrShowLayer(std::int16_t layerIndex, const std::string& layerName);

    Choice GetChoice() const { return show.IsSelected() ? Choice::Show : Choice::ChooseAnother; }
    std::int16_t GetLayerIndex() const { return static_cast<std::int16_t>(layers.GetValue()); }

private:
    Panko::LeftText message{dialog, 3};
    Panko::RadioButton show{dialog, 4};
    Panko::RadioButton chooseAnother{dialog, 5};
    Widra::Widra257 layers{dialog, 6};
};

}  // namespace Routing
