#pragma once

#include "editing/flexible/FlexNodeEditState.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/IFilter.h"

#include <optional>

namespace Editing {

/// Moves the dragged control point of a flexible duct to the cursor. A position that would fold the duct or
/// make it too long shows a message, and the whole path falls back to the last good one.
class MoveFlexFilter : public Utility::IFilter {
public:
    /// Without `in3D` the cursor meets a neighbouring control point when it does so in plan.
    MoveFlexFilter(FlexNodeEditState& state, UI::StatusBarPrompt& prompt, bool in3D)
        : path(state.path), lastGoodPath(state.path), prompt(prompt), in3D(in3D)
    {
    }

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    std::optional<UI::EditingMessage> TryPosition(Kelvra::BasicPoint& point);
    bool FoldsWithoutEditedPoint() const;
    bool FoldsAt(const Kelvra::BasicPoint& point) const;
    bool RunsBackIntoEnd(const Kelvra::BasicPoint& point) const;
    bool IsStraightBetween(std::size_t first, std::size_t last) const;

    FlexPath& path;
    FlexPath lastGoodPath;
    UI::StatusBarPrompt& prompt;
    bool in3D;
};

}  // namespace Editing
