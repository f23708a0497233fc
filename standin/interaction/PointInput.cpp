#include "standin/interaction/PointInput.h"

#include "host/services/MEPCallbackInterface.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/database/ObjectPool.h"
#include "standin/interaction/Feedback.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/Switches.h"
#include "standin/interaction/Views.h"
#include "standin/interaction/dialogs/ActiveTracker.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Standin {
namespace {

/// The cosine below which a plane is seen edge-on.
constexpr double EdgeOn = 1e-5;
/// How often a pointer position is offered again to a module that interrupts its input whenever it tracks it.
constexpr int MaxPointerRepeats = 8;

/// How far on the release of a highlight asks for the next records: far enough that the many it waits for
/// at once cover the time one takes to arrive from memory, as the module's passes over the list do.
constexpr std::size_t ReleaseAhead = 48;

/// Empties the list of highlighted elements, letting go of each a little after asking for one further on:
/// a large network's elements then need not be waited for one after another.
void ClearHighlight()
{
    auto& highlighted = Views::Get().highlighted;
    const std::size_t count = highlighted.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + ReleaseAhead < count)
            Ledra::ObjectPool::RequestLine(
                reinterpret_cast<std::uintptr_t>(highlighted[index + ReleaseAhead].GetRecord().get()));
        highlighted[index] = nullptr;
    }
    highlighted.clear();
}

}  // namespace

/// Lists a request among the waiting ones, and takes its feedback off the screen when it ends.
class PointInput::RequestScope {
public:
    RequestScope(PointInput& input, Request& request) : input(input) { input.requests.push_back(&request); }
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;
    ~RequestScope()
    {
        input.requests.pop_back();
        Feedback::Get().ClearRubberBand();
        ClearHighlight();
    }

private:
    PointInput& input;
};

PointerPosition ReadPointerPosition(Action& action)
{
    return {{action.Number(), action.Number()}, action.OptionalNumber()};
}

bool IsWithinReach(const Coord3& point)
{
    constexpr double Reach = 1e6;  // metres, in each direction
    return std::abs(point.x) <= Reach && std::abs(point.y) <= Reach && std::abs(point.z) <= Reach;
}

double ReadLevel(Action& action)
{
    const double level = action.Number();
    if (!IsWithinReach({0.0, 0.0, level})) action.Fail("a level must lie within 1,000 km of the origin");
    return level;
}

Coord3 ReadPoint(Action& action)
{
    const Coord3 point{action.Number(), action.Number(), action.Number()};
    if (!IsWithinReach(point)) action.Fail("the point must lie within 1,000 km of the origin");
    return point;
}

PointInput& PointInput::Get()
{
    return RunState<PointInput>();
}

InputAnswer PointInput::InputPoint(const Coord3& start, const InputFeedbackInfo& feedback)
{
    return Ask({start, feedback});
}

InputAnswer PointInput::InputLine(const Coord3& start, const InputFeedbackInfo& feedback)
{
    return Ask({start, feedback, feedback.usesHostFeedback});
}

InputAnswer PointInput::Ask(Request request)
{
    const RequestScope scope(*this, request);
    const ActiveTracker tracker(request.feedback.tracker,
                                {[&] { return lastUsableCursor.value_or(request.start); },
                                 [this](const Coord3& point) { MoveCursorTo(point); }});
    SetPrompt(request.feedback.prompt);

    const auto isInterrupted = [&] {
        while (!request.interrupted && Module::Get().RunNextDeferredCall()) {
        }
        return request.interrupted;
    };
    WaitForUser({"a point input", "click, hover, enter, back or cancel",
                 [&](Action& action) { return Offer(request, action); }, isInterrupted});

    if (request.result != InputResult::Accepted)
        return {request.result, lastUsableCursor.value_or(request.start)};
    const Coord3 point = cursor.value_or(request.start);
    return {IsWithinReach(point) ? InputResult::Accepted : InputResult::Cancelled, point};
}

Reply PointInput::Offer(Request& request, Action& action)
{
    const auto finish = [&](InputResult result) {
        request.result = result;
        return Reply::Finished;
    };

    const std::string& name = action.GetName();
    if (name == "click" || name == "enter" || name == "back") ClosePopups();
    if (name == "click" || name == "hover") return Point(request, action);
    if (name == "enter") return finish(InputResult::Accepted);
    if (name == "back") return finish(InputResult::StepBack);
    if (name == "cancel") return CancelFrontDialog() ? Reply::Taken : finish(InputResult::Cancelled);
    return Reply::Pass;
}

/// When tracking the pointer interrupts the input, the next input finds it at the same place.
Reply PointInput::Point(Request& request, Action& action)
{
    MovePointer(ReadPointerPosition(action));
    if (request.interrupted && ++pointerRepeats <= MaxPointerRepeats) {
        action.Rewind();
        return Reply::Leave;
    }

    pointerRepeats = 0;
    if (action.GetName() == "hover") return Reply::Taken;
    if (request.interrupted)
        throw ScriptError("the module does not take a click there; click elsewhere or cancel");
    request.result = InputResult::Accepted;
    return Reply::Finished;
}

std::optional<PolygonDetails> PointInput::InputPolygon(const Coord3& start)
{
    std::vector<Coord3> vertices{start};
    InputFeedbackInfo feedback;
    feedback.draw = [&] {
        for (std::size_t i = 1; i < vertices.size(); ++i)
            Feedback::Get().DrawLine(vertices[i - 1], vertices[i]);
    };
    const auto coincide = [](const Coord3& a, const Coord3& b) {
        return std::hypot(a.x - b.x, a.y - b.y) <= SnapDistance;
    };

    while (!vertices.empty()) {
        const InputAnswer answer = InputLine(vertices.back(), feedback);
        if (answer.result == InputResult::Cancelled) return std::nullopt;

        if (answer.result == InputResult::StepBack) {
            vertices.pop_back();
        } else if (coincide(answer.point, vertices.back())) {
            break;
        } else if (vertices.size() > 2 && coincide(answer.point, start)) {
            vertices.push_back(start);
            break;
        } else {
            vertices.push_back(answer.point);
        }
    }
    if (vertices.size() < 2) return std::nullopt;

    PolygonDetails polygon;
    for (const Coord3& vertex : vertices) polygon.vertices.push_back({vertex.x, vertex.y});
    return polygon;
}

Coord3 PointInput::MovePointer(const PointerPosition& position)
{
    const bool in3D = Views::Get().In3D();
    const std::optional<Snap> found = FindSnapInWindow(position);
    snap = found ? found->record : NeigData();

    Coord3 point;
    if (found && in3D)
        point = found->point;
    else if (found)
        point = PlaceOnPlane({{found->point.x, found->point.y}});
    else
        point = PlaceOnPlane({position.plan, in3D ? position.z : std::nullopt});
    Track(point);
    return point;
}

void PointInput::MoveCursorTo(const Coord3& point)
{
    const std::optional<Snap> found = FindSnapInWindow({{point.x, point.y}, point.z});
    snap = found ? found->record : NeigData();
    Track(point);
}

/// A position with a height goes to the nearest point of the plane, and one without goes up or down to it.
Coord3 PointInput::PlaceOnPlane(const PointerPosition& position) const
{
    const Coord3 point{position.plan.x, position.plan.y,
                       position.z.value_or(requests.empty() ? 0.0 : requests.back()->start.z)};
    if (planes.empty()) return point;

    const auto& [origin, normal] = planes.back();
    if (position.z || std::abs(normal.z) <= EdgeOn) {
        if (normal.x == 0.0 && normal.y == 0.0) return {point.x, point.y, origin.z};
        return point - Dot(point - origin, normal) * normal;
    }
    return {point.x, point.y,
            origin.z - (normal.x * (point.x - origin.x) + normal.y * (point.y - origin.y)) / normal.z};
}

void PointInput::Track(const Coord3& point)
{
    cursor = point;
    if (IsWithinReach(point)) lastUsableCursor = point;
    if (requests.empty()) return;

    Feedback::Get().ClearRubberBand();
    const Request& request = *requests.back();
    if (request.feedback.track) request.feedback.track(request.start, point);
    Draw(request);
}

void PointInput::Redraw()
{
    if (requests.empty() || !cursor) return;
    Feedback::Get().ClearRubberBand();
    Draw(*requests.back());
}

void PointInput::Draw(const Request& request)
{
    if (request.withRubberBand && lastUsableCursor)
        Feedback::Get().DrawLine(request.start, *lastUsableCursor);
    if (request.feedback.draw) request.feedback.draw();

    ClearHighlight();
    if (MEPCallbackInterface* callbacks = Module::Get().GetCallbacks())
        callbacks->GetHighlightedElements(Views::Get().highlighted);
}

void PointInput::Interrupt()
{
    if (!requests.empty()) requests.back()->interrupted = true;
}

void PointInput::EndOperation()
{
    if (!requests.empty()) return;
    planes.clear();
    cursor = lastUsableCursor = std::nullopt;
    snap = {};
    // Nothing waits for what the status bar asked, so the host takes the operation's text off it.
    prompt.clear();
    RunState<Transcript>().Status({});
    options.hint = std::nullopt;
    options.direction = std::nullopt;
    openBrackets = 0;
}

void PointInput::BeginInput()
{
    ++openBrackets;
}

void PointInput::EndInput()
{
    openBrackets = std::max(0, openBrackets - 1);
    if (openBrackets == 0) options.hint = std::nullopt;
}

/// What the module has written since it last gave this prompt, or behind it, stays.
void PointInput::SetPrompt(const std::string& text)
{
    if (text.empty() || std::exchange(prompt, text) == text) return;
    Transcript& transcript = RunState<Transcript>();
    if (!transcript.GetStatus().starts_with(text)) transcript.Status(text);
}

bool PointInput::SetInputPlane(const Coord3& point, const Coord3& normal)
{
    const Coord3 unit = Unit(normal);
    const bool facesViewer = std::abs(Dot(unit, Views::Get().GetViewDirection())) > EdgeOn;
    if (!facesViewer || RunState<Switches>().refusePlanes) return false;
    planes.push_back({point, unit});
    return true;
}

void PointInput::DropInputPlane()
{
    if (!planes.empty()) planes.pop_back();
}

InputConstraint PointInput::GetConstraint() const
{
    return RunState<Switches>().constraint;
}

}  // namespace Standin
