#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/events/TNotifier.h"
#include "host/services/InputService.h"
#include "utility/input/IDrawer.h"
#include "utility/input/IFilter.h"
#include "utility/input/IInteractor.h"

#include <optional>
#include <string>

namespace Utility {

/// The last usable points of an input, before and after its filter.
struct InteractorPoints {
    IFilter* filter = nullptr;
    bool filtered = false;
    bool valid = false;  ///< whether the point offered last was usable
    Kelvra::BasicPoint start;
    Kelvra::BasicPoint current;
    Kelvra::BasicPoint raw;

    void SetPoints(const Kelvra::BasicPoint& newStart, const Kelvra::BasicPoint& point);
};

/// Asks the user for points. Its observers hear of every cursor move. One input runs at a time: a second one,
/// from whichever interactor, is answered as cancelled.
class UserInteractor : public IInteractor, public Kelvra::TNotifier<Kelvra::IObserver1<UserInteractor>> {
public:
    /// It owns none of the three.
    explicit UserInteractor(IDrawer& drawer, Trakka::Tracker* tracker = nullptr, IFilter* filter = nullptr);

    /// `point` brings the start point in, and the filtered choice out.
    InputResult GetPoint(Kelvra::BasicPoint& point, const std::string& prompt);
    /// Both points come back as the filter left them.
    InputResult GetLine(Kelvra::BasicPoint& start, Kelvra::BasicPoint& end, const std::string& prompt);
    /// Makes the running input return `code`. Does nothing while idle.
    void CancelInput(InputResult code);

    void SetHint(InputHint newHint) { hint = newHint; }
    void SetTracker(Trakka::Tracker* newTracker) { tracker = newTracker; }
    const InteractorPoints& GetPoints() const { return points; }

    void DrawFeedback() override;
    void TrackPoint(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& cursor) override;

private:
    enum class InputKind { Point, Line };

    std::optional<InputResult> RunInput(InputKind kind, Kelvra::BasicPoint start, const std::string& prompt);
    InputAnswer AskHost(InputService& service, InputKind kind, const Kelvra::BasicPoint& start,
                        const std::string& prompt);

    IDrawer& drawer;
    Trakka::Tracker* tracker;
    InteractorPoints points;
    std::optional<InputHint> hint;
    std::optional<InputResult> cancelCode;
    bool inputRunning = false;
};

}  // namespace Utility
