/*
 * Creates the options window with its page and observer when the button goes down, and destroys
 * them together on closing.
 */
#include "routing/palette/RoutingOptionsPopupBase.h"

#include "routing/palette/RoutingOptionsPage.h"
#include "routing/palette/RoutingOptionsPopup.h"

namespace UI {

struct RoutingOptionsPopupBase::OpenOptions {
    explicit OpenOptions(const Panko::Rect& anchor) : popup(anchor) {}

    // The order matters: the page needs the popup's tab control and the observer needs the page,
    // and destruction runs the other way round.
    RoutingOptionsPopup popup;
    RoutingOptionsPage page{popup.GetTabControl()};
    RoutingOptionsObserver observer{page};
};

RoutingOptionsPopupBase::RoutingOptionsPopupBase(const Panko::Dialog& palette, Panko::PushCheck& button)
    : palette(palette), button(button)
{
    button.Attach(*this);
}

// Defined here because unique_ptr needs the complete OpenOptions to delete it.
RoutingOptionsPopupBase::~RoutingOptionsPopupBase() = default;

void RoutingOptionsPopupBase::Close()
{
    open.reset();
    button.SetChecked(false);
}

void RoutingOptionsPopupBase::CheckItemChanged(Panko::CheckItem&)
{
    // Unchecking the button in Close therefore opens nothing.
    if (open || !button.IsChecked()) return;

    const Panko::Rect frame = palette.GetFrameRect();
    open = std::make_unique<OpenOptions>(button.GetRect().Moved(frame.left, frame.top));
    // ListHeightChanged uses open, so it has to be set before the list is attached.
    open->page.GetList().Attach(*this);
    open->popup.Attach(*this);
    open->popup.BeginEventProcessing();
    open->popup.Show();
}

void RoutingOptionsPopupBase::ListHeightChanged(Panko::AttributeList& list, int height)
{
    const int width = open->page.GetWidth();
    open->popup.FitToContent(width, height);
    open->page.SetMinSize(width, height);
    open->page.SetSize(width, height);
    list.SetRect({0, 0, width, height});
}

}  // namespace UI
