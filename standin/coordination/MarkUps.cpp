/*
 * Records pairs of elements as named entries in the project and reads them back. CreateEntries
 * stores a MarkUpEntry for each pair, with the ids of both elements, and completes the command it
 * was given. GetMarkUps resolves the ids on each call, so callers get the elements that exist at
 * that moment. The state of the mark-up tools is kept apart, in the run state, and does not affect
 * the entries.
 */
#include "standin/coordination/MarkUps.h"

#include "host/core/Frame.h"
#include "host/database/IdSpace.h"
#include "host/elements/GeneralElem.h"
#include "host/services/HostServices.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ProjectObjects.h"
#include "standin/script/Action.h"
#include "standin/script/Dump.h"
#include "standin/script/Transcript.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Standin {
namespace {

/// The elements are named by id, not linked, so that marking them does not count as changing them.
struct EntryData {
    std::string name;
    std::int16_t style = 0;
    Ledra::Id first;
    Ledra::Id second;

    bool operator==(const EntryData&) const = default;
};

class MarkUpEntry : public Ledra::WithState<EntryData> {
public:
    static const VM::ClassInfo classInfo;

    using WithState::ChangeState;
    using WithState::State;

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }

    // Read takes the fields in this same order; a field added to one needs the same place in the
    // other.
    ErrorCode Write(VM::OChannel& channel) const override
    {
        const VM::OutputFrame frame(channel, classInfo);
        if (const ErrorCode error = Object::Write(channel)) return error;
        return channel.WriteAll(State().name, State().style, State().first.value, State().second.value);
    }

    ErrorCode Read(VM::IChannel& channel) override
    {
        const VM::InputFrame frame(channel, classInfo);
        if (const ErrorCode error = Object::Read(channel)) return error;
        EntryData& data = ChangeState();
        return channel.ReadAll(data.name, data.style, data.first.value, data.second.value);
    }
};

const VM::ClassInfo MarkUpEntry::classInfo{"MarkUp::Entry",
                                           VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F05"),
                                           {1, 0},
                                           &Ledra::Object::classInfo,
                                           &VM::NewInstance<MarkUpEntry>};

// Replaces the first %ld and leaves the rest of the text alone: "Clash %ld" with 3 becomes "Clash
// 3". A format without it is used as it stands, so its entries share one name.
std::string EntryName(std::string format, std::size_t number)
{
    constexpr std::string_view Placeholder = "%ld";
    if (const std::size_t at = format.find(Placeholder); at != std::string::npos)
        format.replace(at, Placeholder.size(), std::to_string(number));
    return format;
}

Json DumpMarkUps()
{
    Json entries = Json::array();
    for (const MarkUp& markUp : GetMarkUps()) {
        Json ids = Json::array();
        for (const auto& element : markUp.elements) ids.push_back(ElementIdOf(element));
        entries.push_back({{"name", markUp.name}, {"elements", std::move(ids)}});
    }
    return entries;
}

void SetMarkUpTools(Action& action)
{
    // The words stand in the order of the enumerators, because the index of the choice is cast to
    // Tools.
    RunState<MarkUpServices>().SetTools(
        static_cast<MarkUpServices::Tools>(action.Choice({"closed", "hidden", "shown"})));
}

const DumpSections dumpSections{{"markups", &DumpMarkUps}};
const Actions actions{{"markups", "closed|hidden|shown", &SetMarkUpTools}};

}  // namespace

std::vector<MarkUp> GetMarkUps()
{
    std::vector<MarkUp> markUps;
    for (const auto& [id, entry] : ProjectObjects<MarkUpEntry>::Get()) {
        const EntryData& data = entry->State();
        MarkUp& markUp = markUps.emplace_back(MarkUp{data.name, data.style});
        // The first element comes before the second. One that is gone is left out, so the list
        // holds two, one or none, and a caller must check its size before taking them as a pair.
        for (const Ledra::Id marked : {data.first, data.second})
            if (const auto element =
                    Ledra::DynamicCast<Elvo::GeneralElem>(Ledra::GetProjectIdSpace().Find(marked)))
                markUp.elements.push_back(element);
    }
    return markUps;
}

std::int32_t MarkUpServices::CreateEntries(const VM::Array<ElementPair>& pairs,
                                           const VM::UniString& nameFormat, std::int16_t style,
                                           UndoableCommand& command)
{
    // Numbers go on from the entries already there: with 2 in the project, the next pair becomes
    // number 3. The count is taken once, before new entries are made.
    std::size_t number = ProjectObjects<MarkUpEntry>::Get().size();
    for (const auto& [first, second] : pairs) {
        const auto entry = Ledra::New<MarkUpEntry>();
        entry->ChangeState() = {EntryName(nameFormat, ++number), style, first.GetId(), second.GetId()};
        entry.GenerateId(Ledra::GetProjectIdSpace());
        RunState<Transcript>().Print(fmt::format("mark-up: {}: #{} and #{}", entry->State().name,
                                                 ElementIdOf(first), ElementIdOf(second)));
    }
    // The command comes from the caller but is completed here, even when there are no pairs.
    command.Complete();
    return static_cast<std::int32_t>(pairs.size());
}

void MarkUpServices::ShowMarkUpTools()
{
    tools = Tools::Shown;
    RunState<Transcript>().Print("the mark-up tools are shown");
}

}  // namespace Standin
