/*
 * Holds the stories of a project: looking them up, finding their levels, and storing them. Floor
 * numbers must run without gaps from the lowest up, because GetLevel turns a number into a
 * position by subtraction; Read enforces this for files. Each replacement of the floors, by
 * SetFloors or by a restored state, takes a new stamp, so a comparison of stamps shows that they
 * changed.
 */
#include "host/elements/FloorStructure.h"

#include "host/core/Frame.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"

#include <algorithm>

namespace Elvo {

const VM::ClassInfo FloorStructure::classInfo{"Elvo::FloorStructure",
                                              VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E05"),
                                              {1, 0},
                                              &Ledra::Object::classInfo,
                                              &VM::NewInstance<FloorStructure>};

// Gives no floor when the project has no stories, the element is null or lies in no database, or
// no floor has its number.
std::optional<Floor> Floor::GetAssociatedFloor(const Ledra::ConstRef<GeneralElem>& element)
{
    const auto stories = Standin::GetStories();
    if (!stories || !element || !element->GetDatabase()) return std::nullopt;
    return stories->GetFloorRefFromNumber(element->GetFloorNumber());
}

Ledra::RefList<GeneralElem> Floor::GetElements() const
{
    // The list is filtered afresh on each call and compares numbers only, so the floor itself need
    // not be part of the structure.
    auto elements = Standin::ModelDatabase::Get().GetElements();
    std::erase_if(elements, [&](const auto& element) { return element->GetFloorNumber() != number; });
    return elements;
}

void FloorStructure::SetFloors(VM::Array<Floor> floors)
{
    ChangeState() = std::move(floors);
    stamp = NewStamp();
}

std::optional<Floor> FloorStructure::GetFloorRefFromNumber(std::int16_t number) const
{
    const auto floor = std::ranges::find(GetFloors(), number, &Floor::number);
    return floor == GetFloors().end() ? std::nullopt : std::optional(*floor);
}

double FloorStructure::GetLevel(std::int16_t number) const
{
    const auto& floors = GetFloors();
    if (floors.empty()) return 0.0;
    // Numbers beyond either end take the nearest floor's level. With floors -1, 0 and 1, number 1
    // gives position 2, 5 gives 6 and is held at 2, and -3 gives -2 and is held at 0.
    return floors[std::clamp<std::ptrdiff_t>(number - floors.front().number, 0, std::ssize(floors) - 1)]
        .level;
}

void FloorStructure::RestoreIsolatedState(const Ledra::Object::IsolatedState& state)
{
    WithState::RestoreIsolatedState(state);
    // The restored floors differ from the ones just replaced, and this path does not pass through
    // SetFloors, so the stamp must be renewed here.
    stamp = NewStamp();
}

ErrorCode FloorStructure::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    ErrorCode error = Object::Write(channel);
    // The count goes first, as Read sizes its array by it before it reads the floors.
    if (!error) error = channel.Write(static_cast<std::uint32_t>(GetFloors().size()));
    for (const Floor& floor : GetFloors())
        if (!error) error = channel.WriteAll(floor.number, floor.level, floor.name);
    return error;
}

ErrorCode FloorStructure::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Read(channel)) return error;
    std::uint32_t count = 0;
    if (const ErrorCode error = channel.ReadCount(count)) return error;
    VM::Array<Floor> floors(count);
    for (Floor& floor : floors) channel.ReadAll(floor.number, floor.level, floor.name);

    // Floors 0, 1, 2 pass, while 0, 1, 3 and 0, 0, 1 are both refused, so duplicates and wrong
    // order count as gaps too.
    const auto isGap = [](const Floor& below, const Floor& above) {
        return above.number != below.number + 1;
    };
    if (floors.empty() || std::ranges::adjacent_find(floors, isGap) != floors.end())
        return channel.Fail(ErrBadData);
    // The floors are read into a local array and reach the object only after the check, so refused
    // data leaves its old floors in place.
    SetFloors(std::move(floors));
    return channel.GetStatus();
}

FloorStructure::Stamp FloorStructure::NewStamp()
{
    // One counter serves all structures, so two of them do not share a stamp either. The first
    // stamp given out is 1.
    static Stamp last = 0;
    return ++last;
}

}  // namespace Elvo
