/*
 * Writes a route's script one line at a time, choosing each line by what the program shows at that
 * moment. An open dialog is answered first; otherwise come five changes of settings, the start of
 * the tool, and then clicks and other actions until the tool stops waiting, which ends the stream.
 * The draws come from one shared generator, so changing their order or number gives a seed another
 * route.
 */
#include "tests/routing/RandomUser.h"

#include <utility>

#include <fmt/format.h>

#include "routing/CurrentRoutingData.h"
#include "standin/interaction/dialogs/ItemState.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Script.h"

namespace Testing {

using Kelvra::BasicPoint;

namespace {

/// An action on the palette, with the number of the item that it needs.
struct PaletteAction {
    int item;
    std::string text;
};

bool IsOffered(int item)
{
    for (const Standin::Window& window : Standin::GetReachableWindows())
        if (window->title == "MEP Routing")
            return window->FindItem(item)->enabled && window->FindItem(item)->visible;
    return false;
}

}  // namespace

RandomUser::int_type RandomUser::underflow()
{
    line = NextAction();
    if (line.empty()) return traits_type::eof();

    line += '\n';
    script += line;
    // The get area points into the member, which must stay untouched until the reader has used it
    // up; a local string would be gone by then.
    setg(line.data(), line.data(), line.data() + line.size());
    return traits_type::to_int_type(line.front());
}

std::string RandomUser::NextAction()
{
    if (const Standin::Window dialog = Standin::GetFrontDialog()) return AnswerDialog(*dialog);
    if (started) return Standin::IsWaiting() ? ContinueRoute() : "";
    if (settingsToChange-- > 0) return ChangeSetting();

    started = true;
    return "press \"Start Routing\"";
}

std::string RandomUser::AnswerDialog(const Panko::PanelState& dialog)
{
    // A dialog with something to fill in takes two calls: one enters a value and sets the flag,
    // the next clears it and presses OK.
    if (std::exchange(dialogFilledIn, false)) return "press OK";
    if (Chance(15)) return "cancel";

    dialogFilledIn = true;
    if (dialog.title == "Vertical Rise")
        return fmt::format("set Elevation {}", OneOf<double>({0, 0.5, 2.4, 2.45, 4, 6}));
    for (const auto& item : dialog.items)
        if (item->kind == Panko::ItemKind::List)
            return fmt::format("choose {} {}", item->number, 1 + Roll(item->entries.size()));

    dialogFilledIn = false;
    return "press OK";
}

std::string RandomUser::ContinueRoute()
{
    // Hovers and steps back use up the count as clicks do, but dialog answers do not. After
    // fourteen actions, each call here tries to end the route.
    if (actionsLeft-- <= 0) return Chance(85) ? "press \"Finish Routing\"" : "cancel";
    if (!std::exchange(clicked, true) || Chance(58)) return ClickSomewhere();
    if (Chance(20)) return "back";
    if (Chance(25) && IsOffered(13)) return "press \"Vertical Rise\"";
    if (Chance(20)) return PointAt("hover", lastClick + Kelvra::Vector3{Roll(9) - 4.0, Roll(9) - 4.0, 0.0});
    return ChangeSetting();
}

std::string RandomUser::ChangeSetting()
{
    const double size = OneOf<double>({0.1, 0.2, 0.3, 0.3, 0.5, 0.8});
    const std::vector<PaletteAction> actions{
        {1, fmt::format("choose Domain {}", 1 + Roll(3))},
        {2, "press Rectangular"},
        {3, "press Circular"},
        {4, "press Oval"},
        {5, "press Flexible"},
        {7, fmt::format("set 7 {}", size)},
        {7, fmt::format("set 7 {}", size)},
        {8, fmt::format("set 8 {}", size)},
        {12, "press \"Constant Elevation\""},
        {14, "press \"Constant Slope Angle\""},
        {18, fmt::format("choose Alignment {}", Chance(50) ? 5 : 1 + Roll(9))},
        {20, fmt::format("set 20 {}", OneOf<double>({2.4, 2.4, 2.4, 1, 3}))},
        {21, fmt::format("set 21 {}", OneOf<int>({-30, -2, 0, 5, 45}))},
    };
    // Draws again until an item can be used, so at least one of those listed must be offered.
    for (;;)
        if (const PaletteAction action = OneOf(actions); IsOffered(action.item)) return action.text;
}

std::string RandomUser::ClickSomewhere()
{
    const bool first =
        Routing::CurrentRoutingData::Instance().GetRoutingState() == Routing::RoutingState::ChoosingStart;
    if (!landmarks.freePorts.empty() && Chance(first ? 35 : 12))
        return PointAt("click", OneOf(landmarks.freePorts));
    // Reached when no port was picked: with both lists filled, a start falls on a port in 35% of
    // cases and on a middle in about 16%, which is 25% of the other 65%.
    if (!landmarks.segmentMiddles.empty() && Chance(first ? 25 : 10))
        return PointAt("click", OneOf(landmarks.segmentMiddles));
    if (first) return PointAt("click", {Roll(21) - 10.0, Roll(21) - 10.0, 0.0});

    // Mostly square to the axes, as people draw, and now and then too short for the fittings.
    const double length = OneOf<double>({0.05, 0.5, 2, 3, 4, 7});
    // The braces make the two rolls run from left to right on every compiler. The slanted vector
    // is not of unit length: (0.5, -0.2) with length 4 moves by (2, -0.8).
    const Kelvra::Vector3 direction =
        Chance(65) ? OneOf<Kelvra::Vector3>({Kelvra::UnitX, Kelvra::UnitY, -Kelvra::UnitX, -Kelvra::UnitY})
                   : Kelvra::Vector3{Roll(21) / 10.0 - 1.0, Roll(21) / 10.0 - 1.0, 0.0};
    return PointAt("click", lastClick + direction * length);
}

std::string RandomUser::PointAt(const std::string& action, const BasicPoint& point)
{
    // Neither a hover nor a step back moves the point from which the next leg is measured.
    if (action == "click") lastClick = point;
    return fmt::format("{} {} {} {}", action, point.x, point.y, point.z);
}

}  // namespace Testing
