#pragma once

namespace Kelvra {
struct BasicPoint;
}

namespace Utility {

/// The module's side of a running host input.
class IInteractor {
public:
    virtual ~IInteractor() = default;

    virtual void DrawFeedback() = 0;
    virtual void TrackPoint(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& cursor) = 0;
};

}  // namespace Utility
