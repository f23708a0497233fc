#pragma once

#include "host/core/Containers.h"
#include "host/dialogs/EventSource.h"
#include "host/dialogs/Rect.h"

#include <memory>

namespace Panko {

class Panel;
class SimpleTab;
struct PanelState;

enum class Response { Accept = 1, Cancel = 2 };

class PanelObserver : public Observer {
public:
    virtual void PanelOpened(Panel&) {}
    /// Answering false keeps the panel open.
    virtual bool PanelCloseRequested(Panel&, Response) { return true; }
    virtual void PanelClosed(Panel&) {}
    virtual void PanelResized(Panel&, int /*dh*/, int /*dv*/) {}
    virtual void PanelResizeExited(Panel&, int /*dh*/, int /*dv*/) {}
};

/// A surface with numbered items, built from one of the module's dialog layouts.
class Panel : public EventSource<PanelObserver> {
public:
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    virtual ~Panel();

    int GetWidth() const;
    int GetHeight() const;
    /// The client area, without the items.
    void SetSize(int width, int height);
    void SetMinSize(int width, int height);

    /// For the host.
    PanelState& GetState() const { return *state; }

protected:
    Panel();
    /// Throws std::out_of_range when the module has no such layout.
    explicit Panel(int layoutId);

private:
    std::shared_ptr<PanelState> state;
};

/// A panel in a window of its own. The frame has no border, so it is also the client area.
class Dialog : public Panel {
public:
    VM::UniString GetTitle() const;
    void SetTitle(const VM::UniString& title);
    /// In screen coordinates.
    Rect GetFrameRect() const;
    void SetFrameRect(const Rect& rect);
    /// Whether the user may resize the window; the layout gives the initial state.
    void EnableGrowBox(bool enabled);
    void ClearFocus();

protected:
    using Panel::Panel;
};

class ModalDialog : public Dialog {
public:
    explicit ModalDialog(int layoutId);

    /// Runs the dialog until it closes; true when it was accepted.
    bool Invoke();
    /// The observers are asked once the current handler has returned, and may refuse.
    void PostCloseRequest(Response response);

protected:
    ModalDialog() = default;
};

/// A window that stays open beside the user's other work. It starts hidden.
class ModelessBase : public Dialog {
public:
    /// The first showing tells the observers of the window and of its tab pages `PanelOpened`.
    void Show();
    void Hide();
    bool IsVisible() const;
    /// The items take the user's input only between these two calls.
    void BeginEventProcessing();
    void EndEventProcessing();

protected:
    using Dialog::Dialog;
};

/// A window that reports on running work.
class ModelessDialog : public ModelessBase {
public:
    explicit ModelessDialog(int layoutId);
};

/// A floating palette. When the user closes it and no observer refuses, it is hidden and the observers are
/// told `PanelClosed`; they may destroy it there.
class Palette : public ModelessBase {
public:
    explicit Palette(int layoutId);

protected:
    /// An empty popup, which the user also closes by Escape or by working anywhere else.
    explicit Palette(const Rect& frame);
};

/// A panel that lies in a tab control of another panel.
class TabPage : public Panel {
public:
    TabPage(SimpleTab& tabControl, int layoutId);
};

}  // namespace Panko
