#include "ui/common/ProgressDlg.h"

#include "host/HostApi.h"
#include "host/core/Resources.h"

#include <algorithm>
#include <cstdint>

namespace Utility {

namespace {

constexpr int ProgressLayout = 31640;
/// Without a total, the position cycles through the frames of the busy icon.
constexpr int BusyFrameCount = 8;

}  // namespace

void IProgressDlg::SetTitle(ProgressText text)
{
    SetTitleText(RSGetIndString(ProgressTextList, text));
}
void IProgressDlg::SetMessage(ProgressText text)
{
    SetMessageText(RSGetIndString(ProgressTextList, text));
}

ProgressDlg::ProgressDlg(int maximum, bool visible) : dialog(ProgressLayout), maximum(maximum)
{
    stopButton.Attach(*this);
    dialog.BeginEventProcessing();
    ArrangeItems();
    if (visible) dialog.Show();
}

void ProgressDlg::Show(bool visible)
{
    if (visible)
        dialog.Show();
    else
        dialog.Hide();
}

void ProgressDlg::Start(int newMaximum, bool visible)
{
    if (newMaximum != 0) maximum = newMaximum;
    position = 0;
    stopRequested = false;
    ArrangeItems();
    Show(visible);
    UpdateDisplay();
}

int ProgressDlg::Step()
{
    SetPosition(position + 1);
    return position;
}

void ProgressDlg::PlaceBar(int x, int y, int width)
{
    bar.SetPosition(x, y);
    bar.SetWidth(width);
}

void ProgressDlg::SetStopText(ProgressText text)
{
    SetStopButtonText(RSGetIndString(ProgressTextList, text));
}

void ProgressDlg::SetPosition(int newPosition)
{
    position = maximum > 0 ? std::clamp(newPosition, 0, maximum) : newPosition % BusyFrameCount;
    UpdateDisplay();
}

void ProgressDlg::ButtonClicked(Panko::Button&)
{
    stopRequested = true;
}

void ProgressDlg::ArrangeItems()
{
    bar.Show(maximum > 0);
    busyIcon.Show(maximum <= 0);
}

void ProgressDlg::UpdateDisplay()
{
    if (maximum > 0) bar.SetValue(static_cast<int>(std::int64_t{position} * 100 / maximum));
    PollUserBreak();
}

void ProgressDlg::PollUserBreak()
{
    if (HostApi::InterfaceControl(Interface::ProcessPendingEvents{}) == Interface::UserBreak)
        stopRequested = true;
}

SimpleProgressDlg::SimpleProgressDlg(bool visible, const void* followedSource)
    : window(/*maximum=*/1, visible), followedSource(followedSource)
{
    window.SetStopText(ProgressText::Stop);
    window.ShowStopButton(false);
}

void SimpleProgressDlg::Begin(const ProgressRange& range)
{
    if (!Follows(range.source)) return;

    window.SetMaximum(static_cast<int>(range.total));
    window.SetPosition(0);
}

void SimpleProgressDlg::Step(const void* source)
{
    if (Follows(source)) window.Step();
}

}  // namespace Utility
