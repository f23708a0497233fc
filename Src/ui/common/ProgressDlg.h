#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/Panel.h"
#include "ui/common/ProgressText.h"
#include "utility/sets/IProgressObserver.h"

#include <string>

namespace Utility {

/// A window that shows how far a long operation has come, and through which the user can stop it.
class IProgressDlg {
public:
    virtual ~IProgressDlg() = default;

    virtual void Show(bool visible) = 0;
    void Hide() { Show(false); }
    virtual void SetTitleText(const std::string& text) = 0;
    virtual void SetMessageText(const std::string& text) = 0;
    void SetTitle(ProgressText text);
    void SetMessage(ProgressText text);

    /// Begins again at position 0. A maximum of 0 keeps the present one.
    virtual void Start(int maximum, bool visible) = 0;
    /// Answers the new position.
    virtual int Step() = 0;
    virtual bool IsStopRequested() const = 0;

    virtual void MoveStopButton(int x, int y) = 0;
    virtual void PlaceBar(int x, int y, int width) = 0;
};

/// With a maximum of 0 or less there is no total, and a busy icon takes the place of the bar.
class ProgressDlg : public IProgressDlg, private Panko::ButtonItemObserver {
public:
    ProgressDlg(int maximum, bool visible);

    void Show(bool visible) override;
    void SetTitleText(const std::string& text) override { dialog.SetTitle(text); }
    void SetMessageText(const std::string& text) override { message.SetText(text); }
    void Start(int newMaximum, bool visible) override;
    int Step() override;
    bool IsStopRequested() const override { return stopRequested; }
    void MoveStopButton(int x, int y) override { stopButton.SetPosition(x, y); }
    void PlaceBar(int x, int y, int width) override;

    void SetStopText(ProgressText text);
    void SetStopButtonText(const std::string& text) { stopButton.SetText(text); }
    void EnableStopButton(bool enabled) { stopButton.Enable(enabled); }
    void DisableStopButton() { EnableStopButton(false); }
    void ShowStopButton(bool visible) { stopButton.Show(visible); }
    void SetStopRequested(bool requested) { stopRequested = requested; }
    void ClearStopRequest() { SetStopRequested(false); }

    void SetMaximum(int newMaximum) { maximum = newMaximum; }
    void SetPosition(int newPosition);
    int GetPosition() const { return position; }

private:
    void ButtonClicked(Panko::Button& source) override;
    void ArrangeItems();
    void UpdateDisplay();
    void PollUserBreak();

    Panko::ModelessDialog dialog;
    Panko::LeftText message{dialog, 1};
    Panko::Button stopButton{dialog, 2};
    Panko::ProgressBar bar{dialog, 3};
    Panko::IconItem busyIcon{dialog, 4};
    int maximum;
    int position = 0;
    bool stopRequested = false;
};

/// A progress window without a Stop button that follows the passes of object sets.
class SimpleProgressDlg : public IProgressObserver {
public:
    /// Without a source it follows every one.
    explicit SimpleProgressDlg(bool visible, const void* followedSource = nullptr);

    void SetTitle(ProgressText text) { window.SetTitle(text); }
    void SetMessage(ProgressText text) { window.SetMessage(text); }

    void Begin(const ProgressRange& range) override;
    void Step(const void* source) override;

private:
    bool Follows(const void* source) const { return !followedSource || source == followedSource; }

    ProgressDlg window;
    const void* followedSource;
};

}  // namespace Utility
