// What is on the screen beside the model, for the dump.

#include "host/services/MEPCallbackInterface.h"
#include "standin/elements/ElementIds.h"
#include "standin/interaction/Feedback.h"
#include "standin/interaction/MainServices.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Views.h"
#include "standin/script/Dump.h"

#include <nlohmann/json.hpp>

namespace Standin {
namespace {

Json ToJson(const Coord3& point)
{
    return {point.x, point.y, point.z};
}

// Each stroke becomes a pair of points: one from (0, 0, 0) to (1, 2, 0) gives [[0, 0, 0], [1, 2,
// 0]].
Json ToJson(const Feedback::Drawing& drawing)
{
    // Starts as an explicit array, so that an empty drawing is dumped as [] and not as null.
    Json lines = Json::array();
    for (const Feedback::Stroke& line : drawing) lines.push_back({ToJson(line.from), ToJson(line.to)});
    return lines;
}

Json ToJson(const Ledra::ConstRefList<Elvo::GeneralElem>& elements)
{
    Json ids = Json::array();
    for (const auto& element : elements) ids.push_back(ElementIdOf(element));
    return ids;
}

Json DumpFeedback()
{
    const Feedback& feedback = Feedback::Get();
    Json kept = Json::array();
    // Kept drawings stay apart, one array of strokes for each, while the rubber band and the guide
    // lines are a single drawing each.
    for (const Feedback::Drawing& drawing : feedback.GetKeptDrawings()) kept.push_back(ToJson(drawing));
    return {{"rubberBand", ToJson(feedback.GetRubberBand())},
            {"kept", kept},
            {"guides", ToJson(feedback.GetGuideLines())}};
}

Json DumpView()
{
    const Views& views = Views::Get();
    Json checkedMenus = Json::array();
    for (const Installations::Menu& menu : Module::Get().GetInstallations().menus)
        if (menu.flags & Interface::MenuItemChecked) checkedMenus.push_back(menu.listId);

    const auto& box = views.zoomBox;
    // In3D is asked first, so the window type matters only outside 3D, where whatever is not the
    // floor plan counts as a section. A missing zoom box becomes null. The bracket count is that
    // of MainServices, not the one PointInput keeps.
    return {{"window", views.In3D()                              ? "3d"
                       : views.window == DatabaseType::FloorPlan ? "plan"
                                                                 : "section"},
            {"highlight", ToJson(views.highlighted)},
            {"zoomBox", box ? Json{box->xMin, box->yMin, box->xMax, box->yMax} : Json()},
            {"zoomElements", ToJson(views.zoomedElements)},
            {"info", views.infoTag},
            {"checkedMenus", checkedMenus},
            {"openBrackets", MainServices::Get().GetOpenBracketCount()}};
}

Json DumpInput()
{
    const PointInput& input = PointInput::Get();
    // Options can outlast the input they were set for, so without a waiting input the whole
    // section is null and shows no stale values.
    if (input.GetRunningInputCount() == 0) return nullptr;

    const PointInput::Options& options = input.options;
    // An optional value that is not set appears as null, so its key is present either way.
    Json dump{{"mode", options.mode},
              {"hint", options.hint ? Json(*options.hint) : Json()},
              {"guideAngle", options.direction ? Json(*options.direction) : Json()},
              {"directionLines", {options.directionLines.first, options.directionLines.second}},
              {"connectionSnapping", options.connectionSnapping},
              {"surfaceSnapping", options.surfaceSnapping}};
    // These two keys are absent without callbacks. The key "direction" holds the module's current
    // input origin; the direction from the options is dumped above as "guideAngle".
    if (MEPCallbackInterface* callbacks = Module::Get().GetCallbacks()) {
        dump["direction"] = ToJson(callbacks->GetCurrentInputOrigin());
        dump["snapAngles"] = callbacks->GetRoutingValueList();
    }
    return dump;
}

const DumpSections sections{{"view", &DumpView}, {"input", &DumpInput}, {"feedback", &DumpFeedback}};

}  // namespace
}  // namespace Standin
