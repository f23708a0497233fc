// Editing the stories. They are numbered without gaps, upwards and downwards from story 0.

#include "host/elements/FloorStructure.h"
#include "standin/commands/ElementCommand.h"
#include "standin/database/Journal.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/script/Action.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Standin {
namespace {

using Elvo::Floor;
using Floors = std::vector<Floor>;

constexpr auto StepName = "Story Settings";

Floors::iterator ReadStory(Floors& floors, Action& action)
{
    const auto story = std::ranges::find(floors, action.Integer(), &Floor::number);
    if (story == floors.end())
        action.Fail(fmt::format("the stories are {} to {}", floors.front().number, floors.back().number));
    return story;
}

void RequireRisingLevels(const Floors& floors, const Action& action)
{
    if (std::ranges::adjacent_find(floors, std::greater_equal(), &Floor::level) != floors.end())
        action.Fail("each story must lie above the one before it");
}

/// Renumbers a story and all beyond it, seen from story 0, together with their elements.
void RenumberFrom(int first, int by, Floors& floors)
{
    const auto renumbered = [&](int number) {
        const bool beyond = first > 0 ? number >= first : number <= first;
        return static_cast<std::int16_t>(beyond ? number + by : number);
    };
    for (const ElementRef& element : ModelDatabase::Get().GetElements()) {
        const std::int16_t number = renumbered(element->GetFloorNumber());
        if (number != element->GetFloorNumber()) element->SetFloorNumber(number);
    }
    for (Floor& floor : floors) floor.number = renumbered(floor.number);
    SetCurrentStory(renumbered(GetCurrentStory()));
}

int AwayFromZero(int number)
{
    return number > 0 ? 1 : -1;
}

void AddStory(Floors floors, Action& action)
{
    Floor added{.number = 0, .level = ReadLevel(action), .name = action.HasMore() ? action.Rest() : ""};
    if (std::ranges::count(floors, added.level, &Floor::level) > 0)
        action.Fail("there is a story at that level");

    const auto above = std::ranges::upper_bound(floors, added.level, {}, &Floor::level);
    const bool isBasement = above != floors.end() && above->number <= 0;
    added.number = static_cast<std::int16_t>(isBasement ? above->number - 1 : std::prev(above)->number + 1);

    Command command(StepName);
    RenumberFrom(added.number, AwayFromZero(added.number), floors);
    floors.insert(above, std::move(added));
    GetStories()->SetFloors(std::move(floors));
    Module::Get().Call([] { AnnounceFloorStructureChanged(/*postpone=*/false); });
    command.Complete();
}

void SetStoryLevel(Floors floors, Action& action)
{
    Floor& story = *ReadStory(floors, action);
    story.level = ReadLevel(action);
    RequireRisingLevels(floors, action);

    Command command(StepName);
    GetStories()->SetFloors(floors);
    Module::Get().Call([&] { AnnounceFloorChanged(story.number, /*postpone=*/false); });
    command.Complete();
}

void DeleteStory(Floors floors, Action& action)
{
    const auto story = ReadStory(floors, action);
    const int number = story->number;
    const Elements elements = story->GetElements();
    if (number == 0) action.Fail("story 0 cannot be deleted");
    if (!std::ranges::all_of(elements, MayEdit))
        action.Fail("the story holds elements that may not be edited");

    floors.erase(story);
    RunTrackedCommand(StepName, [&](MEPCallbackInterface& callbacks) {
        DeleteElements(elements, callbacks);
        RenumberFrom(number, -AwayFromZero(number), floors);
        GetStories()->SetFloors(floors);
        AnnounceFloorStructureChanged(/*postpone=*/false);
    });
}

void GoToStory(Floors floors, Action& action)
{
    SetCurrentStory(ReadStory(floors, action)->number);
}

void Story(Action& action)
{
    constexpr std::array verbs{&AddStory, &SetStoryLevel, &DeleteStory, &GoToStory};
    verbs[action.Choice({"add", "level", "delete", "go"})](GetStories()->GetFloors(), action);
    Module::Get().Send(HostEvent::StoryChanged);
}

const Actions actions{{"story", "add|level|delete|go VALUE...", &Story}};

}  // namespace
}  // namespace Standin
