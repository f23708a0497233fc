#pragma once

#include "host/services/HostServices.h"
#include "host/services/InputService.h"
#include "standin/interaction/Snapping.h"
#include "standin/script/Script.h"

#include <optional>
#include <string>
#include <vector>

namespace Standin {

/// Reads "X Y [Z]".
PointerPosition ReadPointerPosition(Action& action);
/// Reads a height that lies within reach.
double ReadLevel(Action& action);
/// Reads "X Y Z", a point that lies within reach.
Coord3 ReadPoint(Action& action);
/// No window reaches further than 1,000 km from the origin.
bool IsWithinReach(const Coord3& point);

/// The pointer, and the inputs that wait for it. An input reads on in the script until it is answered.
class PointInput final : public InputService {
public:
    static PointInput& Get();

    /// Puts the cursor on what it snaps to there, or else on the input plane, and tells the waiting input.
    Coord3 MovePointer(const PointerPosition& position);
    /// The same for a point that is to be taken as it is.
    void MoveCursorTo(const Coord3& point);
    void Redraw();
    const NeigData& GetSnap() const { return snap; }

    /// Makes the waiting input return before it reads another action.
    void Interrupt();
    /// Forgets the planes, the cursor and the status text of an operation that has ended. Does nothing while
    /// an input waits.
    void EndOperation();

    std::optional<PolygonDetails> InputPolygon(const Coord3& start);

    /// What the module has told the input about how to behave.
    struct Options {
        InputMode mode = InputMode::None;
        std::optional<InputHint> hint;
        std::optional<double> direction;
        DirectionLines directionLines{true, true};
        bool connectionSnapping = false;
        bool surfaceSnapping = true;
    } options;

    void BeginInput() override;
    void EndInput() override;
    void SetPrompt(const std::string& text) override;
    /// What the status bar shows where the module writes nothing over it: the prompt of the waiting input.
    std::string GetWaitingPrompt() const { return requests.empty() ? std::string() : prompt; }
    void SetMode(InputMode mode) override { options.mode = mode; }
    InputAnswer InputPoint(const Coord3& start, const InputFeedbackInfo& feedback) override;
    InputAnswer InputLine(const Coord3& start, const InputFeedbackInfo& feedback) override;
    int GetRunningInputCount() const override { return static_cast<int>(requests.size()); }
    bool SetInputPlane(const Coord3& point, const Coord3& normal) override;
    void DropInputPlane() override;
    InputConstraint GetConstraint() const override;
    void SetSurfaceSnapping(bool enabled) override { options.surfaceSnapping = enabled; }

private:
    struct Plane {
        Coord3 point;
        Coord3 normal;
    };
    struct Request {
        Coord3 start;
        const InputFeedbackInfo& feedback;
        bool withRubberBand = false;
        bool interrupted = false;
        InputResult result = InputResult::Cancelled;
    };
    class RequestScope;

    InputAnswer Ask(Request request);
    Reply Offer(Request& request, Action& action);
    Reply Point(Request& request, Action& action);
    Coord3 PlaceOnPlane(const PointerPosition& position) const;
    void Track(const Coord3& point);
    void Draw(const Request& request);

    std::vector<Request*> requests;
    std::vector<Plane> planes;
    std::optional<Coord3> cursor;
    std::optional<Coord3> lastUsableCursor;
    NeigData snap;
    std::string prompt;
    int openBrackets = 0;
    int pointerRepeats = 0;
};

}  // namespace Standin
