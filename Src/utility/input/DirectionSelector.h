#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/Transformation.h"
#include "host/core/Errors.h"
#include "host/services/HostServices.h"
#include "utility/input/UserInteractor.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Utility {

/// A branch that can be rolled about an axis.
struct BranchChoice {
    Kelvra::BasicPoint origin;
    Kelvra::Vector3 axis;
    Kelvra::Vector3 reference;  ///< where the branch points at the roll 0
    double width = 0.0;
    double height = 0.0;
    std::vector<double> allowedAngles;
    double currentAngle = 0.0;
    bool shift = false;  ///< in the plan, centre the choice one section further along the axis
    /// In the plan, off a sloped axis, pick each orientation across it on the side to which it leans, where a
    /// bend that turns the axis level towards it goes on. Otherwise a sloped axis is picked as a level one.
    bool pickByLean = false;
};

/// Lets the user choose among the quarter turns of a branch by pointing where it should go.
class DirectionSelector : public IDrawer {
public:
    explicit DirectionSelector(const BranchChoice& choice);
    DirectionSelector(const DirectionSelector&) = delete;
    DirectionSelector& operator=(const DirectionSelector&) = delete;
    ~DirectionSelector() override;

    /// Sets `index` to the place of the chosen angle among the allowed ones. Answers ErrStopWalk when the
    /// user gave up, and ErrBadData when there is nothing to choose or the input ended in another way.
    ErrorCode Pick(std::size_t& index, InputResult* inputResult = nullptr);
    /// The same through a line input of the caller's. No answer when there is nothing to choose.
    std::optional<InputResult> PickWithInteractor(std::size_t& index, UserInteractor& interactor);

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

private:
    class CameraObserver;
    class RoutingObserver;

    enum class State { Inactive, Active, WrongCamera };

    void LayFramesIn3D();
    void LayFramesInPlan(const BranchChoice& choice);
    void SetFrames(const Kelvra::Transformation& placement, const Kelvra::Transformation& drawing);
    bool TrySetPlane();
    void FollowCamera();
    template <class Ask>
    InputResult AskUntilCameraIsUsable(UserInteractor& interactor, Ask ask);
    double GetCurrentAngle() const;
    Kelvra::Vector3 GetCurrentDirection() const;
    void DrawOrientation() const;

    Kelvra::BasicPoint origin;
    Kelvra::Vector3 axis;
    Kelvra::Vector3 atZero;         ///< where the branch points at the relative angle 0
    Kelvra::Vector3 atQuarterTurn;  ///< and at pi/2
    double width;
    double height;
    std::vector<double> relativeAngles;
    std::size_t currentIndex = 0;

    State state = State::Inactive;
    bool holdsPlane = false;
    Kelvra::Vector3 refusedViewVector;
    Kelvra::Transformation pickingFrame;
    Kelvra::Transformation drawingFrame;
    DirectionLines savedDirectionLines;
};

}  // namespace Utility
