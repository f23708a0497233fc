/*
 * Runs one host input at a time and routes the host's callbacks to the interactor that started it.
 * While the host waits for the user, each cursor move passes through the filter into the stored
 * points, then to the observers and the drawer; drawing requests reuse those stored points. When
 * the host answers, its point takes the same path, and the caller receives the filtered points
 * with the result.
 */
#include "utility/input/UserInteractor.h"

#include "geometry/HostCoords.h"
#include "geometry/Tolerance.h"
#include "host/HostApi.h"
#include "host/core/Exceptions.h"
#include "host/services/HostServices.h"

#include <utility>

namespace Utility {

using Kelvra::BasicPoint;

namespace {

// Set only while an input runs. The host is given plain functions, which carry no object, so they
// find their interactor here.
IInteractor* currentInteractor = nullptr;

void ForwardDrawFeedback()
{
    if (currentInteractor) currentInteractor->DrawFeedback();
}

void ForwardTrackPoint(const VM::Coord3& start, const VM::Coord3& cursor)
{
    if (currentInteractor) currentInteractor->TrackPoint(Kelvra::ToPoint(start), Kelvra::ToPoint(cursor));
}

/// Makes an interactor the one that the host's callbacks reach, and ends the host's input with itself.
class CurrentInteractor {
public:
    CurrentInteractor(IInteractor& interactor, InputService& service) : service(service)
    {
        currentInteractor = &interactor;
    }
    CurrentInteractor(const CurrentInteractor&) = delete;
    CurrentInteractor& operator=(const CurrentInteractor&) = delete;
    // The host's input ends first, so a callback made during `EndInput` still finds the
    // interactor.
    ~CurrentInteractor()
    {
        service.EndInput();
        currentInteractor = nullptr;
    }

private:
    InputService& service;
};

bool IsUsable(const BasicPoint& point)
{
    return Kelvra::IsUsableCoordinate(point.x) && Kelvra::IsUsableCoordinate(point.y) &&
           Kelvra::IsUsableCoordinate(point.z);
}

}  // namespace

void InteractorPoints::SetPoints(const BasicPoint& newStart, const BasicPoint& point)
{
    // An unusable point changes nothing but `valid`: start, raw and current stay as the last
    // usable point left them, and the filter never sees the bad coordinates.
    valid = IsUsable(point);
    if (!valid) return;

    start = newStart;
    raw = current = point;
    if (filter) filter->Filter(start, current);
    filtered = filter != nullptr;
}

UserInteractor::UserInteractor(IDrawer& drawer, Trakka::Tracker* tracker, IFilter* filter)
    : drawer(drawer), tracker(tracker), points{.filter = filter}
{
}

InputResult UserInteractor::GetPoint(BasicPoint& point, const std::string& prompt)
{
    const std::optional<InputResult> result = RunInput(InputKind::Point, point, prompt);
    // Without an input, `point` keeps the value the caller gave it. Otherwise it is overwritten
    // whatever the result, also on a cancel.
    if (!result) return InputResult::Cancelled;
    point = points.current;
    return *result;
}

InputResult UserInteractor::GetLine(BasicPoint& start, BasicPoint& end, const std::string& prompt)
{
    const std::optional<InputResult> result = RunInput(InputKind::Line, start, prompt);
    if (!result) return InputResult::Cancelled;
    start = points.start;
    end = points.current;
    return *result;
}

/// No answer when the input could not even begin.
std::optional<InputResult> UserInteractor::RunInput(InputKind kind, BasicPoint start,
                                                    const std::string& prompt)
{
    InputService* service = HostApi::GetInputService();
    if (!service) return std::nullopt;
    service->BeginInput();
    if (hint) HostApi::Services().SetInputHint(*hint);
    if (currentInteractor) return std::nullopt;

    // Lives until the return, so the host's input ends after the answer has been stored and the
    // result chosen.
    const CurrentInteractor current(*this, *service);
    const InputAnswer answer = AskHost(*service, kind, start, prompt);
    points.SetPoints(start, Kelvra::ToPoint(answer.point));

    // A code given to `CancelInput` outranks the host's own answer, and taking it out keeps it
    // from ending the next input as well. Failing that, a cancelled answer whose point was
    // unusable becomes `NoUsablePoint`; with a usable point it stays `Cancelled`.
    if (cancelCode) return std::exchange(cancelCode, std::nullopt);
    return !points.valid && answer.result == InputResult::Cancelled ? InputResult::NoUsablePoint
                                                                    : answer.result;
}

InputAnswer UserInteractor::AskHost(InputService& service, InputKind kind, const BasicPoint& start,
                                    const std::string& prompt)
{
    const InputFeedbackInfo feedback{&ForwardDrawFeedback, &ForwardTrackPoint, prompt, tracker,
                                     drawer.UsesHostFeedback()};
    if (kind == InputKind::Line && !prompt.empty()) service.SetPrompt(prompt);

    // Prepared before the call, so that this answer stands if the host throws.
    InputAnswer answer{InputResult::Cancelled, ToCoord(start)};
    inputRunning = true;
    try {
        answer = kind == InputKind::Line ? service.InputLine(ToCoord(start), feedback)
                                         : service.InputPoint(ToCoord(start), feedback);
    } catch (const VM::VMException&) {
        // The caller sees a cancelled input at the start point.
    }
    inputRunning = false;
    return answer;
}

void UserInteractor::CancelInput(InputResult code)
{
    // `inputRunning` is true only during the host call, so a code set while idle cannot linger and
    // cancel a later input.
    if (!inputRunning) return;
    cancelCode = code;
    HostApi::InterfaceControl(Interface::InterruptInput{});
}

void UserInteractor::DrawFeedback()
{
    drawer.Draw(points.start, points.current);
}

void UserInteractor::TrackPoint(const BasicPoint& start, const BasicPoint& cursor)
{
    // The points are stored before anyone is told, so observers that read `GetPoints` see this
    // move. After an unusable cursor position they are still notified, with the previous points.
    points.SetPoints(start, cursor);
    Notify(*this);
    drawer.TrackRawPoint(points.raw);
    drawer.DrawTracking(points.start, points.current);
}

}  // namespace Utility
