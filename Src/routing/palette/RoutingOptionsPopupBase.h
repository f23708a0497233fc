#pragma once

#include "host/dialogs/AttributeList.h"
#include "host/dialogs/Buttons.h"
#include "host/dialogs/Panel.h"

#include <memory>

namespace UI {

/// Opens the routing options when its button is pressed, and keeps the button down while they are open.
class RoutingOptionsPopupBase : private Panko::PanelObserver,
                                private Panko::CheckItemObserver,
                                private Panko::AttributeListObserver {
public:
    RoutingOptionsPopupBase(const Panko::Dialog& palette, Panko::PushCheck& button);
    ~RoutingOptionsPopupBase() override;

    void Close();

private:
    struct OpenOptions;

    void CheckItemChanged(Panko::CheckItem& source) override;
    void ListHeightChanged(Panko::AttributeList& list, int height) override;
    void PanelClosed(Panko::Panel&) override { Close(); }

    const Panko::Dialog& palette;
    Panko::PushCheck& button;
    std::unique_ptr<OpenOptions> open;
};

}  // namespace UI
