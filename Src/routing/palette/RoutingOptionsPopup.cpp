/*
 * Sizes the options window to its content and finds it a place next to the anchor that stays on
 * the screen.
 */
#include "routing/palette/RoutingOptionsPopup.h"

#include <utility>

namespace UI {

namespace {

using Panko::Rect;
using Panko::Utils::KeepRectInScreen;

/// Larger than any page, until the page's size is known.
constexpr Rect InitialTabRect{0, 0, 800, 800};

}  // namespace

RoutingOptionsPopup::RoutingOptionsPopup(const Rect& anchor)
    : Palette(anchor), anchor(anchor), tabControl(*this, InitialTabRect)
{
}

void RoutingOptionsPopup::FitToContent(int width, int height)
{
    SetMinSize(width, height);
    SetSize(width, height);
    // SetSize has already run, so later calls check the window at its new size where it now
    // stands.
    SetFrameRect(std::exchange(placed, true) ? KeepRectInScreen(GetFrameRect(), anchor)
                                             : PlaceBesideAnchor(width, height));
    tabControl.SetRect({0, 0, width, height});
}

Rect RoutingOptionsPopup::PlaceBesideAnchor(int width, int height) const
{
    const Rect right = KeepRectInScreen({anchor.GetRight(), anchor.top, width, height}, anchor);
    // With the anchor at 1800 to 1820, a window moved back to 1620 would cover it, so the left
    // side is tried.
    if (right.left >= anchor.GetRight()) return right;

    const Rect left = KeepRectInScreen({anchor.left - width, anchor.top, width, height}, anchor);
    return left.GetRight() == anchor.left ? left : right;
}

}  // namespace UI
