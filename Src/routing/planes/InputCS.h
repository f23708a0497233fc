#pragma once

#include <optional>
#include <vector>

#include "routing/planes/InputPlane.h"

namespace Routing {

/// The coordinate system in which the user enters a point.
class IInputCS {
public:
    virtual ~IInputCS() = default;

    virtual Kelvra::BasicPoint GetOrigin() const = 0;
    /// Of the input plane that the host accepted last; null before the first.
    virtual const Kelvra::Transformation* GetTransformation() const = 0;
};

/// The coordinate system at a route's current node, and those of the nodes before it for stepping back.
class InputCS : public IInputCS {
public:
    struct History {
        int alignment = 0;
        InputFrame frame;
    };

    explicit InputCS(const Kelvra::BasicPoint& origin) : frame{origin, Kelvra::UnitX, Kelvra::UnitY} {}

    Kelvra::BasicPoint GetOrigin() const override { return frame.origin; }
    const Kelvra::Transformation* GetTransformation() const override;

    const InputFrame& GetFrame() const { return frame; }
    /// Normalises the axes.
    void SetFrame(const InputFrame& newFrame);
    void SetOrigin(const Kelvra::BasicPoint& origin) { frame.origin = origin; }
    PlaneMode GetPlaneMode() const { return planeMode; }
    void SetPlaneMode(PlaneMode mode) { planeMode = mode; }

    bool IsPlaneValid() const { return InputPlane(planeMode, frame).Probe(); }
    /// Hands the plane to the host. When it is refused the previous one stays.
    bool UpdateTransformation();

    /// Notes the frame with the routing alignment.
    void PushHistory();
    void PopHistory();
    /// The entry before the last one; all zero when there is none.
    History GetPreviousEntry() const;

private:
    InputFrame frame;
    PlaneMode planeMode = PlaneMode::Level;
    std::vector<History> history;
    std::optional<Kelvra::Transformation> transformation;
};

}  // namespace Routing
