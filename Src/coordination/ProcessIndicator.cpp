/*
 * Wraps the host's single progress window so that only the indicator that opened it drives and
 * closes it. The other calls do nothing on an indicator that did not get the window, and its
 * IsCanceled gives false.
 */
#include "coordination/ProcessIndicator.h"

#include "host/dialogs/ProgressWindow.h"

#include <algorithm>

namespace Coordination {
namespace {

// Shared by all indicators; true while one holds the window.
bool indicatorOpen = false;

}  // namespace

ProcessIndicator::ProcessIndicator(const std::string& title, int phaseCount)
{
    if (indicatorOpen || phaseCount < 1) return;
    Panko::ProgressWindow::Open(title, phaseCount);
    open = indicatorOpen = true;
}

ProcessIndicator::~ProcessIndicator()
{
    if (!open) return;
    Panko::ProgressWindow::Close();
    indicatorOpen = false;
    VMUtils::TTClearCanceled();
}

void ProcessIndicator::BeginPhase(const std::string& text, std::size_t itemCount)
{
    if (!open) return;
    // An empty phase still gets one step.
    Panko::ProgressWindow::BeginPhase(text, std::max(static_cast<int>(itemCount), 1));
    phaseOpen = true;
}

void ProcessIndicator::Advance(int count)
{
    if (phaseOpen) Panko::ProgressWindow::Advance(std::max(count, 1));
}

bool ProcessIndicator::IsCanceled() const
{
    return open && Panko::ProgressWindow::IsCanceled();
}

}  // namespace Coordination
