#include "host/core/FourCC.h"
#include "host/database/Id.h"
#include "standin/core/Host.h"
#include "standin/elements/Stories.h"
#include "standin/import/RecordFile.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/Views.h"
#include "standin/script/Action.h"
#include "standin/script/Dump.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Standin {
namespace {

constexpr int ServiceVersion = 1;

/// What the module answered to each record of the latest import.
struct ImportAnswers {
    std::vector<ErrorCode> codes;
};

/// Makes the floor plan the current database, whichever window is open.
class FloorPlanScope {
public:
    FloorPlanScope() = default;
    FloorPlanScope(const FloorPlanScope&) = delete;
    FloorPlanScope& operator=(const FloorPlanScope&) = delete;
    ~FloorPlanScope() { Views::Get().database = former; }

private:
    DatabaseType former = std::exchange(Views::Get().database, DatabaseType::FloorPlan);
};

ErrorCode Feed(IFC::IFCMEPElement& element)
{
    const auto& floors = GetStories()->GetFloors();
    element.story = std::clamp(element.story, floors.front().number, floors.back().number);

    Ledra::Id created;
    return Module::Get().CallService(VM::FourCC("IMCE"), ServiceVersion, &std::as_const(element), &created);
}

ErrorCode Feed(const IFC::ConnectionRecord& connection)
{
    return Module::Get().CallService(VM::FourCC("IMCL"), ServiceVersion, &connection);
}

void Import(Action& action)
{
    ImportRecords records = ReadRecordFile(action.Word());
    std::vector<ErrorCode>& answers = RunState<ImportAnswers>().codes;
    answers.clear();

    const FloorPlanScope floorPlan;
    Command command("Import");
    Module::Get().CallService(VM::FourCC("IMIB"), ServiceVersion);
    // A record is valid only during its call, so its memory can take the elements that the next ones make.
    for (; !records.empty(); records.pop_front()) {
        ImportRecord& record = records.front();
        answers.push_back(std::visit([](auto& content) { return Feed(content); }, record));
        if (Transcript& transcript = RunState<Transcript>(); transcript.IsShown()) {
            const bool isElement = std::holds_alternative<IFC::IFCMEPElement>(record);
            transcript.Print(fmt::format("record {}: {} {} ({})", answers.size(),
                                         isElement ? "element" : "connection",
                                         answers.back() == NoError ? "accepted" : "refused", answers.back()));
        }
    }
    Module::Get().CallService(VM::FourCC("IMIE"), ServiceVersion);
    command.Complete();
}

const Actions actions{{"import", "FILE", &Import}};
const DumpSections sections{{"import", [] { return Json(RunState<ImportAnswers>().codes); }}};

}  // namespace
}  // namespace Standin
