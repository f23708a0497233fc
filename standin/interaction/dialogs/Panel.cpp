#include "host/dialogs/Panel.h"

#include "standin/core/Host.h"
#include "standin/interaction/dialogs/ItemState.h"
#include "standin/interaction/dialogs/Layout.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Transcript.h"

#include <algorithm>

namespace Panko {

namespace {

constexpr Rect Screen{0, 0, 1920, 1080};

int KeepInSpan(int start, int size, int spanSize)
{
    return std::max(0, std::min(start, spanSize - size));
}

}  // namespace

Rect Utils::KeepRectInScreen(const Rect& rect, const Rect&)
{
    return {KeepInSpan(rect.left, rect.width, Screen.width), KeepInSpan(rect.top, rect.height, Screen.height),
            rect.width, rect.height};
}

Panel::Panel() : state(std::make_shared<PanelState>())
{
    state->owner = this;
}

Panel::Panel(int layoutId) : Panel()
{
    Standin::LoadLayout(layoutId, *state);
}

Panel::~Panel()
{
    Standin::HideWindow(*state);
    state->owner = nullptr;
}

int Panel::GetWidth() const
{
    return state->frame.width;
}
int Panel::GetHeight() const
{
    return state->frame.height;
}

void Panel::SetSize(int width, int height)
{
    state->frame.width = width;
    state->frame.height = height;
}

void Panel::SetMinSize(int width, int height)
{
    state->minimumWidth = width;
    state->minimumHeight = height;
}

VM::UniString Dialog::GetTitle() const
{
    return GetState().title;
}
void Dialog::SetTitle(const VM::UniString& title)
{
    GetState().title = title;
}
Rect Dialog::GetFrameRect() const
{
    return GetState().frame;
}
void Dialog::SetFrameRect(const Rect& rect)
{
    GetState().frame = rect;
}
void Dialog::EnableGrowBox(bool enabled)
{
    GetState().resizable = enabled;
}
void Dialog::ClearFocus()
{
    GetState().focus.reset();
}

ModalDialog::ModalDialog(int layoutId) : Dialog(layoutId) {}

bool ModalDialog::Invoke()
{
    GetState().role = PanelState::Role::Modal;
    Standin::RunState<Standin::Transcript>().Print("dialog: " + GetTitle());
    return Standin::RunModal(GetState().shared_from_this(),
                             {.expected = "press, set, choose, show or cancel"}) == Response::Accept;
}

void ModalDialog::PostCloseRequest(Response response)
{
    GetState().closeRequest = response;
}

void ModelessBase::Show()
{
    Standin::ShowWindow(GetState().shared_from_this());
}
void ModelessBase::Hide()
{
    Standin::HideWindow(GetState());
}
bool ModelessBase::IsVisible() const
{
    return GetState().visible;
}
void ModelessBase::BeginEventProcessing()
{
    GetState().takesEvents = true;
}
void ModelessBase::EndEventProcessing()
{
    GetState().takesEvents = false;
}

ModelessDialog::ModelessDialog(int layoutId) : ModelessBase(layoutId)
{
    GetState().role = PanelState::Role::Modeless;
}

Palette::Palette(int layoutId) : ModelessBase(layoutId)
{
    GetState().role = PanelState::Role::Palette;
}

Palette::Palette(const Rect& frame)
{
    GetState().role = PanelState::Role::Popup;
    SetFrameRect(frame);
}

TabPage::TabPage(SimpleTab& tabControl, int layoutId) : Panel(layoutId)
{
    tabControl.GetState().page = GetState().weak_from_this();
}

}  // namespace Panko
