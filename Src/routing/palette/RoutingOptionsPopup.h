#pragma once

#include "host/dialogs/Item.h"
#include "host/dialogs/Panel.h"

namespace UI {

/// The small window that holds the routing options, beside the button that opens it.
class RoutingOptionsPopup : public Panko::Palette {
public:
    /// The anchor is the button, in screen coordinates.
    explicit RoutingOptionsPopup(const Panko::Rect& anchor);

    Panko::SimpleTab& GetTabControl() { return tabControl; }
    /// The first call also puts the window beside its anchor: on the right, or on the left if only that fits.
    void FitToContent(int width, int height);

private:
    Panko::Rect PlaceBesideAnchor(int width, int height) const;

    Panko::Rect anchor;
    Panko::SimpleTab tabControl;
    bool placed = false;
};

}  // namespace UI
