#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Panko {
class StatusBar;
}

namespace UI {

enum class PromptMode { Routing = 1, Editing = 2, DirectionSelector = 3, ConnectionPicker = 4 };

enum class RoutingPrompt {
    FirstDuctNode = 1,
    FirstPipeNode = 2,
    FirstCableCarrierNode = 3,
    NextDuctNode = 4,
    NextPipeNode = 5,
    NextCableCarrierNode = 6,
};

enum class RoutingMessage {
    SnappedToContinuation = 1,
    Turnback = 2,
    RestrictedToFourDirections = 3,
    RestrictedToTwoDirections = 4,
    InvalidGeometry = 5,
    PlumbTooLong = 6,
    NoRoomInPreviousSegment = 7,
    NoRoomInCurrentSegment = 8,
    AlignmentProhibitsSegment = 9,
    InvalidFlexiblePath = 10,
    InvalidInputPlane = 11,
};

enum class RoutingDetail { DefineNewSegment = 1 };

enum class EditingPrompt { EnterOffset = 1, RepositionNode = 2, EnterDragToPoint = 3, DefineNewNode = 4 };

enum class EditingMessage {
    SegmentTooShort = 1,
    BendAngleLimit = 2,
    OtherBendAngleLimit = 3,
    LimitedByConstraints = 4,
    NoValidPosition = 5,
    SegmentLengthLimit = 6,
    InvalidPosition = 7,
};

enum class EditingDetail { Empty = 1 };

enum class DirectionPrompt { ClickOrientation = 1, WrongCameraState = 2 };

enum class PickerPrompt { SelectConnected = 1, ResizeStart = 2, ResizeEnd = 3 };

/// An item of whichever of these lists the prompt's mode uses. `{}` is none.
template <class... List>
struct ModeText {
    int index = 0;

    constexpr ModeText() = default;

    template <class Item>
    requires(std::is_same_v<Item, List> || ...) constexpr ModeText(Item item) : index(static_cast<int>(item))
    {
    }

    bool operator==(const ModeText&) const = default;
};

using StatusPrompt = ModeText<RoutingPrompt, EditingPrompt, DirectionPrompt, PickerPrompt>;
using StatusDetail = ModeText<RoutingDetail, EditingDetail>;
/// None stands for the detail text.
using StatusMessage = ModeText<RoutingMessage, EditingMessage>;

/// The status-bar line of an interactive tool: a prompt, then a message or else the detail text.
/// The line stays when the object goes.
class StatusBarPrompt {
public:
    explicit StatusBarPrompt(PromptMode mode);

    /// These two write nothing yet.
    void SetPrompt(StatusPrompt text);
    void SetDetail(StatusDetail text);
    const std::string& GetPromptText() const { return prompt; }

    bool IsMessageShown(StatusMessage message) const { return message == currentMessage; }
    void ShowMessage(StatusMessage message = {}, std::string_view extra = {});
    /// Like `ShowMessage`, but leaves an unchanged line alone.
    void UpdateMessage(StatusMessage message = {}, std::optional<std::string_view> extra = std::nullopt);
    void ClearStatusText();

private:
    int promptList = 0;
    int detailList = 0;
    std::vector<std::string> messages;
    StatusMessage currentMessage;
    std::string prompt;
    std::string detail;
    bool dirty = true;
    Panko::StatusBar* statusBar = nullptr;
};

}  // namespace UI
