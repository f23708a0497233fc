#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"

#include <cstdint>
#include <functional>

namespace Trakka {
class Tracker;
}

/// How an input ended. The host answers the first three; the others are the module's own.
enum class InputResult : std::int16_t {
    StepBack = -1,
    Cancelled = 0,
    Accepted = 1,
    NoUsablePoint = 2,
    // What a tool may interrupt its own running input with.
    Interrupted = 10,
    AlignmentChanged = 11,
    SectionChanged = 12,
    Finished = 13,
};

/// The host's own hints, shown beside the cursor.
enum class InputHint : std::int16_t { ChooseOrientation = 28, TurnCamera = 90 };

enum class InputMode : std::int32_t { None = 0, Routing = 1, RoutingStart = 2 };

/// The direction to which the user has locked the cursor. Other numbers are constraints without an axis.
enum class ConstraintMode : std::int16_t {
    None = 0,
    AcrossX = 1,
    AcrossY = 2,
    AcrossZ = 3,
    Parallel = 5,       // the angle is in degrees
    Perpendicular = 6,  // the angle is in degrees
    Vertical = 7,
    Bisector = 9,        // the angle is in radians
    RelativeAngle = 10,  // the angle is in degrees, in the current coordinate system
};

struct InputConstraint {
    ConstraintMode mode = ConstraintMode::None;
    double angle = 0.0;
};

/// What the host calls and shows while an input runs. At each cursor move it calls `track`, then `draw`.
struct InputFeedbackInfo {
    std::function<void()> draw;
    std::function<void(const VM::Coord3& start, const VM::Coord3& cursor)> track;
    VM::UniString prompt;
    Trakka::Tracker* tracker = nullptr;
    bool usesHostFeedback = true;
};

struct InputAnswer {
    InputResult result = InputResult::Cancelled;
    VM::Coord3 point;
};

/// The host's point input, and the planes on which it turns the pointer into a point in space.
class InputService {
public:
    virtual ~InputService() = default;

    /// These bracket one or several inputs, and nest.
    virtual void BeginInput() = 0;
    virtual void EndInput() = 0;

    virtual void SetPrompt(const VM::UniString& text) = 0;
    virtual void SetMode(InputMode mode) = 0;

    /// Both wait for the user. A line input also draws the host's rubber band from `start`.
    virtual InputAnswer InputPoint(const VM::Coord3& start, const InputFeedbackInfo& feedback) = 0;
    virtual InputAnswer InputLine(const VM::Coord3& start, const InputFeedbackInfo& feedback) = 0;
    virtual int GetRunningInputCount() const = 0;

    /// Planes form a stack. One that is seen edge-on is refused, and the previous one stays in force.
    virtual bool SetInputPlane(const VM::Coord3& point, const VM::Coord3& normal) = 0;
    virtual void DropInputPlane() = 0;

    virtual InputConstraint GetConstraint() const = 0;
    /// Whether a point in the 3D window may settle on the surfaces of elements.
    virtual void SetSurfaceSnapping(bool enabled) = 0;
};
