#include "host/core/FourCC.h"
#include "host/database/Id.h"
#include "host/elements/Symb.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/database/Journal.h"
#include "standin/elements/Stories.h"
#include "standin/elements/SymbolShape.h"
#include "standin/import/RecordFile.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Views.h"
#include "standin/script/Action.h"
#include "standin/script/Dump.h"
#include "standin/script/Transcript.h"
#include "standin/solids/Boxes.h"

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

bool LiesWithinReach(const BexelElem::Symb& element)
{
    const Box3 box = element.GetBox3D();
    return IsWithinReach(PlacementOf(element).location) &&
           (IsEmpty(box) || (IsWithinReach(LowCorner(box)) && IsWithinReach(HighCorner(box))));
}

/// The host keeps its elements within its reach, as its other commands do, so an import that would bring one
/// beyond it is refused whole. The module cannot know the reach: it makes what the records say.
void RequireWithinReach(const Command& command, const std::string& file)
{
    for (const Change& change : command.GetChanges()) {
        const auto element = Ledra::DynamicCast<BexelElem::Symb>(change.object);
        if (change.kind != Change::Kind::Created || !element || LiesWithinReach(*element)) continue;
        throw ScriptError(fmt::format(
            "cannot import \"{}\": an element would lie more than 1,000 km from the origin", file));
    }
}

void Import(Action& action)
{
    const std::string file = action.Word();
    ImportRecords records = ReadRecordFile(file);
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
    RequireWithinReach(command, file);
    command.Complete();
}

const Actions actions{{"import", "FILE", &Import}};
const DumpSections sections{{"import", [] { return Json(RunState<ImportAnswers>().codes); }}};

}  // namespace
}  // namespace Standin
