#include "host/dialogs/StatusBar.h"

#include "standin/core/Host.h"
#include "standin/interaction/PointInput.h"
#include "standin/script/Transcript.h"

namespace Panko {

namespace {

/// The stand-in's main window is no more than its status bar, whose one line shows the module's text, or else
/// the prompt of the waiting input.
class MainWindow : public FrameWindow, private StatusBar {
public:
    StatusBar& GetStatusBar() override { return *this; }

private:
    void SetTemporaryText(const VM::UniString& text) override
    {
        Standin::RunState<Standin::Transcript>().Status(text);
    }
    void RemoveTemporaryText() override { SetTemporaryText(Standin::PointInput::Get().GetWaitingPrompt()); }
};

}  // namespace

FrameWindow* GetMainFrameWindow()
{
    return &Standin::RunState<MainWindow>();
}

}  // namespace Panko
