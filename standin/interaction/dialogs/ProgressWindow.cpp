#include "host/dialogs/ProgressWindow.h"

#include "standin/core/Host.h"
#include "standin/interaction/dialogs/Names.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Standin {

namespace {

/// A press of Stop that the script has announced, since it cannot act while the work runs.
struct PlannedStop {
    int poll = 1;
    int pollsLeft = 1;
    std::string phase;  ///< empty for any
    /// The long work that it belongs to has opened its window or polled.
    bool workBegun = false;
    bool polled = false;
    std::vector<std::string> phasesSeen;
};

struct Progress {
    std::string title;
    std::string phase;
    int phaseNumber = 0;
    int phaseCount = 0;
    long long position = 0;
    long long maximum = 1;
    std::optional<PlannedStop> plannedStop;
    bool canceled = false;

    long long GetPercent() const { return std::min(position, maximum) * 100 / maximum; }

    void Draw() const
    {
        RunState<Transcript>().Progress(
            fmt::format("{} ({}/{}): {} {}%", title, phaseNumber, phaseCount, phase, GetPercent()));
    }
};

void PlanStop(Action& action)
{
    PlannedStop stop;
    if (action.HasMore()) stop.poll = action.Integer();
    if (stop.poll < 1) action.Fail("polls count from 1");
    stop.pollsLeft = stop.poll;
    if (action.HasMore()) stop.phase = action.Rest();
    RunState<Progress>().plannedStop = stop;
}

/// A stop belongs to the next long work: once that work has ended without reaching it, it is an error.
void RefuseStopNotReached()
{
    auto& planned = RunState<Progress>().plannedStop;
    if (!planned || !planned->workBegun) return;
    const PlannedStop stop = *std::exchange(planned, std::nullopt);
    const int reached = stop.poll - stop.pollsLeft;
    if (stop.phase.empty())
        throw ScriptError(fmt::format("the work ended after {} polls, so Stop was not pressed at poll {}",
                                      reached, stop.poll));
    const std::string phases = !stop.phasesSeen.empty() ? "stop takes " + ListAlternatives(stop.phasesSeen)
                               : stop.polled            ? std::string("the work named no phase")
                                                        : std::string("no phase of the work polled");
    throw ScriptError(
        fmt::format("the work ended after {} polls in a phase \"{}\", so Stop was not pressed at poll {}; {}",
                    reached, stop.phase, stop.poll, phases));
}

const Actions actions{{"stop", "[POLL [PHASE...]]", &PlanStop, When::AlsoWhileWaiting}};
// After the deferred calls, in which the work may have run.
const StageHooks hooks{{Stage::ActionDone, &RefuseStopNotReached, /*order=*/2}};

}  // namespace

}  // namespace Standin

using Standin::Progress;
using Standin::RunState;

void Panko::ProgressWindow::Open(const VM::UniString& title, int phaseCount)
{
    auto& progress = RunState<Progress>();
    progress.title = title;
    if (progress.plannedStop) progress.plannedStop->workBegun = true;
    progress.phaseNumber = 0;
    progress.phaseCount = phaseCount;
    RunState<Standin::Transcript>().Print("progress: " + title);
}

void Panko::ProgressWindow::BeginPhase(const VM::UniString& text, int maximum)
{
    auto& progress = RunState<Progress>();
    progress.phase = text;
    ++progress.phaseNumber;
    progress.position = 0;
    progress.maximum = std::max(maximum, 1);
    progress.Draw();
}

void Panko::ProgressWindow::Advance(int count)
{
    auto& progress = RunState<Progress>();
    const long long drawn = progress.GetPercent();
    progress.position += count;
    if (progress.GetPercent() != drawn) progress.Draw();
}

void Panko::ProgressWindow::Close()
{
    RunState<Progress>().phase.clear();
    RunState<Standin::Transcript>().Progress({});
}

bool Panko::ProgressWindow::IsCanceled()
{
    auto& progress = RunState<Progress>();
    auto& stop = progress.plannedStop;
    // A work may poll without opening a window of its own. The phases offered are those that poll.
    if (stop) {
        stop->workBegun = stop->polled = true;
        if (!progress.phase.empty() &&
            std::ranges::find(stop->phasesSeen, progress.phase) == stop->phasesSeen.end())
            stop->phasesSeen.push_back(progress.phase);
    }
    if (stop &&
        (stop->phase.empty() || Standin::MatchName(progress.phase, stop->phase) != Standin::Match::None) &&
        --stop->pollsLeft == 0) {
        progress.canceled = true;
        stop.reset();
    }
    return progress.canceled;
}

void VMUtils::TTClearCanceled()
{
    RunState<Progress>().canceled = false;
}
