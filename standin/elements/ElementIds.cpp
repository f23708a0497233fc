/*
 * Gives the project's elements small numbers for scripts and stores them in the project file. A
 * ChangeLog reports touched elements, and NumberNewElements gives the next number to those that
 * stand in the project and have none yet. It runs after each action and before every lookup or
 * save, so callers need not care when an element was added. Entries are never removed, which lets
 * an element brought back by undo regain its number.
 */
#include "standin/elements/ElementIds.h"

#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/database/ProjectFile.h"
#include "standin/elements/ChangeLog.h"
#include "standin/elements/ModelDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace Standin {

namespace {

/// Keyed by database id, which undo and the project file keep as well.
class ElementIds {
public:
    int IdOf(Ledra::Id object)
    {
        NumberNewElements();
        const auto entry = ids.find(object);
        return entry == ids.end() ? 0 : entry->second;
    }

    Ledra::Id ObjectOf(int id)
    {
        NumberNewElements();
        const auto entry = objects.find(id);
        return entry == objects.end() ? Ledra::Id() : entry->second;
    }

    void NumberNewElements()
    {
        std::vector<Ledra::Id> joined;
        // The log also names elements that merely changed or have left. Those already numbered are
        // skipped, as are those that left before they got a number.
        for (const auto& object : changes.Take())
            if (IsInProject(object) && Ledra::Is<Elvo::GeneralElem>(object) && !ids.contains(object.GetId()))
                joined.push_back(object.GetId());
        // Numbers follow the database ids, not the order of touch. With last at 4, new objects
        // with database ids 30 and 12 become 6 and 5.
        std::ranges::sort(joined);
        for (const Ledra::Id object : joined) Assign(object, ++last);
    }

    ErrorCode Write(VM::OChannel& channel)
    {
        // Without this, ids.at below would throw for an element that has no number yet.
        NumberNewElements();
        const auto elements = ModelDatabase::Get().GetElements();
        // The counter is stored by itself, as the highest number may belong to a deleted element
        // and must not be given out again after opening.
        ErrorCode error = channel.WriteAll(last, static_cast<std::uint32_t>(elements.size()));
        for (const auto& element : elements)
            if (!error) error = channel.WriteAll(element.GetId().value, ids.at(element.GetId()));
        return error;
    }

    ErrorCode Read(VM::IChannel& channel)
    {
        // Half the range is left free above a stored counter, so that counting on from it does not
        // soon overflow.
        constexpr std::int32_t mostIds = std::numeric_limits<std::int32_t>::max() / 2;
        std::uint32_t count = 0;
        channel.Read(last);
        if (channel.ReadCount(count) != NoError || last < 0 || last > mostIds) return ErrBadData;
        for (std::uint32_t i = 0; i < count; ++i) {
            Ledra::Id object;
            std::int32_t id = 0;
            // With last at 5, an id of 0 or 6 is rejected, and so is a second 3.
            if (channel.ReadAll(object.value, id) != NoError || id < 1 || id > last || objects.contains(id))
                return ErrBadData;
            Assign(object, id);
        }
        return NoError;
    }

private:
    void Assign(Ledra::Id object, std::int32_t id)
    {
        ids[object] = id;
        objects[id] = object;
    }

    ChangeLog changes{Elvo::GeneralElem::classInfo};
    std::unordered_map<Ledra::Id, std::int32_t> ids;
    std::unordered_map<std::int32_t, Ledra::Id> objects;
    std::int32_t last = 0;
};

ElementIds& Ids()
{
    return ProjectState<ElementIds>();
}

// After the module's deferred calls, which may add elements of their own to the action.
const StageHooks hooks{{Stage::ActionDone, [] { Ids().NumberNewElements(); }, /*order=*/1}};

const FileSections sections{{"element ids", [](VM::OChannel& channel) { return Ids().Write(channel); },
                             [](VM::IChannel& channel) { return Ids().Read(channel); }, -1}};

}  // namespace

int ElementIdOf(const Ledra::CommonRefUntyped& element)
{
    return Ids().IdOf(element.GetId());
}

Ledra::Ref<Elvo::GeneralElem> FindElement(int id)
{
    // The tables still know deleted elements, so the search in the journal decides whether the
    // object is there.
    return Ledra::DynamicCast<Elvo::GeneralElem>(CurrentJournal().Find(Ids().ObjectOf(id)));
}

Ledra::Ref<Elvo::GeneralElem> RequireElement(int id)
{
    if (const auto element = FindElement(id)) return element;
    throw ScriptError(fmt::format("there is no element #{}; `dump` lists the elements with their ids", id));
}

}  // namespace Standin
