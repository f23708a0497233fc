// A seeded user who mixes every kind of work: placing, routing, dragging on the tacto palette, resizing, the
// dialogs, the host's commands, cancels and steps back, undo, redo, saving and opening. The model must stay
// sound after every action that leaves the user idle, and a failure prints the script that repeats it with
// `conveyra run`.
//
// CI plays a few seeds. A longer run:
//   CONVEYRA_USER_SEEDS=1-200 CONVEYRA_USER_ACTIONS=500 build/sanitize/bin/user_tests
// plays the seeds 1 to 200, each for about 500 actions.

#include "tests/routing/RandomUser.h"
#include "standin/core/Host.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/interaction/dialogs/ItemState.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Dump.h"
#include "standin/script/Script.h"
#include "tests/support/ModelScenario.h"
#include "tests/support/Seeds.h"
#include "tests/support/Soundness.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

namespace {

using Kelvra::BasicPoint;
using Testing::Json;

/// What CI plays: each seed takes a few seconds.
constexpr unsigned FirstSeed = 1;
constexpr unsigned LastSeed = 4;
constexpr std::size_t ActionsPerSeed = 150;

/// The actions that name a project file after them.
constexpr std::string_view Open = "open ";
constexpr std::string_view Save = "save ";

/// `adjust` lengthens a straight that lies nearly along the line as far as it meets the line, which may be
/// hundreds of kilometres of straights: the host's command doing as it is told, on a model too large to play
/// on. The script ends after an adjust that leaves more elements than this.
constexpr std::string_view Adjust = "adjust ";
constexpr std::size_t MostElementsAfterAdjust = 20'000;

/// A whole number from the environment, or the default.
std::size_t FromEnvironment(const char* name, std::size_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::stoul(text) : fallback;
}

/// The tools of a domain, in-line devices and terminals last.
const std::vector<std::vector<std::string>> Tools{
    {"DRS", "DBF", "DTJ", "DWJ", "DTF", "DTOJ", "DIL", "DFT"},
    {"PRS", "PBF", "PTJ", "PWJ", "PTF", "PTOJ", "PIL", "PFT"},
    {"CRS", "CBF", "CTJ", "CTF"},
};

/// One line that the user means to type. It is left out when it needs a waiting input and none waits, or
/// when it comes out empty.
struct Step {
    bool needsInput;
    std::function<std::string()> line;
};

/// Makes up the script while it is played, so that each line suits what is on screen, and checks the model
/// whenever the user is idle.
class MixedUser : public std::streambuf {
public:
    MixedUser(unsigned seed, std::size_t actions) : random(seed), actionsLeft(actions) {}

    const std::string& GetScript() const { return script; }
    /// Empty while the model is sound.
    const std::string& GetFlaw() const { return flaw; }

private:
    int_type underflow() override
    {
        line = NextAction();
        if (line.empty()) return traits_type::eof();
        lastAction = line;
        line += '\n';
        script += line;
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line.front());
    }

    std::string NextAction()
    {
        if (route) {
            if (std::string next; std::getline(routeLines, next)) return next;
            route.reset();
        }
        if (const Standin::Window dialog = Standin::GetFrontDialog()) return AnswerDialog(*dialog);
        const bool waiting = Standin::IsWaiting();
        if (!waiting && !CheckModel()) return "";
        while (!steps.empty()) {
            const Step step = std::move(steps.front());
            steps.pop_front();
            if (step.needsInput && !Standin::IsWaiting()) continue;
            if (std::string next = step.line(); !next.empty()) return next;
        }
        if (waiting) return "cancel";
        if (actionsLeft == 0) return "";
        PlanTask();
        return NextAction();
    }

    // The standard distributions differ between libraries, and a seed must mean the same everywhere.
    int Roll(std::size_t sides) { return static_cast<int>(random() % sides); }
    bool Chance(int percent) { return Roll(100) < percent; }
    /// On the half-metre grid of the floor, from -10 to 10.
    double GridCoordinate() { return Roll(41) * 0.5 - 10; }
    template <class Item>
    Item OneOf(const std::vector<Item>& items)
    {
        return items[static_cast<std::size_t>(Roll(items.size()))];
    }

    void Then(std::string text)
    {
        steps.push_back({false, [text] { return text; }});
    }
    void ThenWhileWaiting(std::string text)
    {
        steps.push_back({true, [text] { return text; }});
    }
    /// The point is chosen now: a look at the model while an input waits would number its trial elements,
    /// and a script played again would then name other elements.
    void ClickWhileWaiting(const std::string& action, const BasicPoint& point)
    {
        ThenWhileWaiting(action + ' ' + Words(point));
    }

    // The tasks, each a few lines.
    void PlanTask()
    {
        --actionsLeft;
        const Standin::Journal& journal = Standin::CurrentJournal();
        switch (Roll(100) / 5) {
        case 0:
        case 1:
        case 2:
        case 3: return Route();
        case 4:
        case 5: return Place();
        case 6:
        case 7:
        case 8: return Drag();
        case 9:
        case 10:
        case 11:
        case 12: return HostCommand();
        case 13: return Resize();
        case 14: return EditSelected();
        case 15:
        case 16:
            if (journal.GetUndoCount() > 0) return Then("undo");
            return Route();
        case 17:
            if (journal.GetRedoCount() > 0) return Then("redo");
            return Then("check");
        case 18: return Then(fmt::format("save {}.cvy", Roll(2)));
        default:
            if (!savedModels.empty())
                return Then("open " + std::next(savedModels.begin(), Roll(savedModels.size()))->first);
            return Then("check");
        }
    }

    void Route()
    {
        Testing::RandomUser::Landmarks landmarks{FreePorts(), SegmentMiddles()};
        route.emplace(random, std::move(landmarks));
        routeLines.rdbuf(&*route);
        routeLines.clear();
    }

    void Place()
    {
        const std::vector<std::string>& trade = OneOf(Tools);
        const std::string tool = OneOf(trade);
        Then("tool " + tool);
        if (tool.ends_with("RS")) {
            Then(fmt::format("default MEP_StraightLength {}", OneOf<double>({0.3, 1, 2.5})));
            Then(fmt::format("default angle {}", OneOf<int>({0, 90, 180, 45})));
        }
        for (int clicks = 1 + Roll(3); clicks > 0; --clicks) ClickWhileWaiting("click", AnyPoint());
    }

    /// On a whole element: a point that lies on no hotspot or line would be an error of the script.
    void Drag()
    {
        const std::vector<int> ids = ElementIds();
        if (ids.empty()) return Route();
        const BasicPoint start = AnyPoint(/*onModel=*/true);
        Then(Chance(50) ? "window plan" : "window 3d");
        Then(fmt::format("pick #{}", OneOf(ids)));
        steps.push_back({false, [this] {
                             const std::vector<std::string> items = Standin::MakeDump()["palette"];
                             if (items.empty()) return std::string();
                             return "action \"" + OneOf(items) + '"';
                         }});
        for (int moves = Roll(3); moves > 0; --moves) ClickWhileWaiting("hover", AnyTarget(start));
        if (Chance(10)) ThenWhileWaiting("back");
        if (Chance(10)) return ThenWhileWaiting("cancel");
        ClickWhileWaiting("click", AnyTarget(start));
    }

    void HostCommand()
    {
        const std::vector<int> ids = ElementIds();
        if (ids.empty()) return Route();
        std::string selection = "select";
        for (int count = 1 + Roll(4); count > 0; --count) selection += fmt::format(" #{}", OneOf(ids));
        Then(Chance(10) ? "select all" : selection);

        const double x = GridCoordinate();
        const double y = GridCoordinate();
        const std::string offset = fmt::format("{} {}", Roll(17) * 0.25 - 2, Roll(17) * 0.25 - 2);
        const std::string line =
            Chance(50) ? fmt::format("{0} -20 {0} 20", x) : fmt::format("-20 {0} 20 {0}", y);
        const std::vector<std::string> commands{
            "move " + offset,
            "move " + offset,
            "copy " + offset,
            fmt::format("rotate {} {} {}", x, y, OneOf<int>({90, 180, 30})),
            "mirror " + line,
            "delete",
            "clipboard\npaste " + offset,
            fmt::format("stretch {} {} {} {} {}", x, y, x + 1 + Roll(10), y + 1 + Roll(10), offset),
            "intersect",
            "adjust " + line,
            fmt::format("change {} {}", OneOf<std::string>({"width", "height"}), OneOf<double>({0.2, 0.4})),
        };
        std::istringstream lines(OneOf(commands));
        for (std::string command; std::getline(lines, command);) Then(command);
    }

    void Resize()
    {
        if (AllPorts().empty()) return Route();
        Then("menu \"Resize MEP Elements\"");
        const std::vector<BasicPoint> ports = AllPorts();
        for (int clicks = 0; clicks < 2; ++clicks) ClickWhileWaiting("click", OneOf(ports));
    }

    void EditSelected()
    {
        const std::vector<int> ids = ElementIds();
        if (ids.empty()) return Route();
        Then(fmt::format("select #{} #{}", OneOf(ids), OneOf(ids)));
        Then("menu \"Edit Selected Elements\"");
    }

    /// A few changes to the front dialog, then its default button or Escape.
    std::string AnswerDialog(const Panko::PanelState& dialog)
    {
        if (&dialog != answeredDialog) {
            answeredDialog = &dialog;
            dialogChanges = Roll(4);
        }
        if (dialogChanges-- <= 0) {
            const auto confirm = dialog.FindItem(1);
            const bool confirmable = confirm && confirm->kind == Panko::ItemKind::Button && confirm->enabled;
            return confirmable && Chance(85) ? "press 1" : "cancel";
        }
        std::vector<const Panko::ItemState*> items;
        for (const auto& item : dialog.items)
            if (item->number > 1 && item->enabled && item->visible) items.push_back(item.get());
        for (int tries = 0; tries < 10 && !items.empty(); ++tries)
            if (std::string change = ChangeItem(*OneOf(items)); !change.empty()) return change;
        return "cancel";
    }

    std::string ChangeItem(const Panko::ItemState& item)
    {
        switch (item.kind) {
        case Panko::ItemKind::Check: return fmt::format("set {} {}", item.number, Chance(50) ? "on" : "off");
        case Panko::ItemKind::Radio: return fmt::format("press {}", item.number);
        case Panko::ItemKind::PopUp:
        case Panko::ItemKind::List:
            if (item.entries.empty()) return {};
            return fmt::format("choose {} {}", item.number, 1 + Roll(item.entries.size()));
        case Panko::ItemKind::Number: {
            if (item.format != Panko::NumberFormat::Length) return {};
            const double wanted = OneOf<double>({0, 0.1, 0.2, 0.3, 0.5, 0.8, 2.4, 3});
            return fmt::format("set {} {}", item.number, std::clamp(wanted, item.minimum, item.maximum));
        }
        default: return {};
        }
    }

    // Where the user points: mostly at something in the model, and there only when it must be.
    BasicPoint AnyPoint(bool onModel = false)
    {
        const int choice = Roll(onModel ? 8 : 10);
        if (const auto ports = FreePorts(); choice < 3 && !ports.empty()) return OneOf(ports);
        if (const auto middles = SegmentMiddles(); choice < 6 && !middles.empty()) return OneOf(middles);
        if (const auto ports = AllPorts(); (choice < 8 || onModel) && !ports.empty()) return OneOf(ports);
        return {GridCoordinate(), GridCoordinate(), 0.0};
    }

    BasicPoint AnyTarget(const BasicPoint& start)
    {
        if (Chance(20)) return AnyPoint();
        const double reach = OneOf<double>({0.3, 2.0, 6.0});
        const auto within = [&] { return reach * (Roll(2001) / 1000.0 - 1.0); };
        if (Chance(25)) return start + OneOf<Kelvra::Vector3>({Kelvra::UnitX, Kelvra::UnitY}) * within();
        return start + Kelvra::Vector3{within(), within(), within()};
    }

    static std::string Words(const BasicPoint& point)
    {
        return fmt::format("{} {} {}", point.x, point.y, point.z);
    }

    /// As the dump shows them.
    static Json Elements() { return Standin::MakeDump()["elements"]; }

    static std::vector<BasicPoint> Ports(bool freeOnly)
    {
        std::vector<BasicPoint> points;
        for (const Json& element : Elements())
            for (const Json& port : element.value("ports", Json::array()))
                if (!freeOnly || port["partner"].is_null()) points.push_back(PositionOf(port));
        return points;
    }
    static std::vector<BasicPoint> FreePorts() { return Ports(/*freeOnly=*/true); }
    static std::vector<BasicPoint> AllPorts() { return Ports(/*freeOnly=*/false); }

    static std::vector<BasicPoint> SegmentMiddles()
    {
        std::vector<BasicPoint> middles;
        for (const Json& element : Elements()) {
            if (!element["parameters"].contains("MEP_StraightLength") || element["ports"].size() < 2)
                continue;
            const BasicPoint start = PositionOf(element["ports"][0]);
            middles.push_back(start + (PositionOf(element["ports"][1]) - start) / 2.0);
        }
        return middles;
    }

    static BasicPoint PositionOf(const Json& port)
    {
        const Json& at = port.at("position");
        return {at[0].get<double>(), at[1].get<double>(), at[2].get<double>()};
    }

    static std::vector<int> ElementIds()
    {
        std::vector<int> ids;
        for (const Json& element : Elements())
            if (!element["tool"].is_null()) ids.push_back(element["id"].get<int>());
        return ids;
    }

    // The checks, while the user is idle.

    /// False when the script is to end: with the flaw noted when the model is not sound.
    bool CheckModel()
    {
        if (const auto flaws = Testing::FindFlaws(); !flaws.empty()) {
            for (const std::string& found : flaws) flaw += found + '\n';
            return false;
        }
        if (lastAction.starts_with(Adjust) &&
            Standin::ModelDatabase::Get().GetElements().size() > MostElementsAfterAdjust)
            return false;
        const std::size_t steps = Standin::CurrentJournal().GetUndoCount();
        const std::string model = Testing::DescribeModel();
        const auto differs = [&](const std::string& expected, std::string_view what) {
            if (const std::string difference = Testing::FirstDifference(expected, model); !difference.empty())
                flaw = fmt::format("{}:\n{}\n", what, difference);
            return !flaw.empty();
        };

        const auto noted = models.find(steps);
        if (lastAction == "undo" || lastAction == "redo") {
            if (noted != models.end() && differs(noted->second, lastAction + " did not give back the model"))
                return false;
        } else if (lastAction.starts_with(Open)) {
            if (differs(savedModels.at(lastAction.substr(Open.size())),
                        "opening did not give back the saved model"))
                return false;
            models.clear();
        } else if (steps == stepsBefore && noted != models.end()) {
            if (differs(noted->second, "the model changed without an undo step")) return false;
        } else if (steps > stepsBefore) {
            models.erase(models.upper_bound(stepsBefore), models.end());
        }
        if (lastAction.starts_with(Save)) savedModels[lastAction.substr(Save.size())] = model;
        models[steps] = model;
        stepsBefore = steps;
        return true;
    }

    std::mt19937 random;
    std::size_t actionsLeft;
    std::string script;
    std::string line;
    std::string lastAction;
    std::string flaw;

    std::deque<Step> steps;
    std::optional<Testing::RandomUser> route;
    std::istream routeLines{nullptr};
    const Panko::PanelState* answeredDialog = nullptr;
    int dialogChanges = 0;

    /// By the number of undo steps that lead to them.
    std::map<std::size_t, std::string> models;
    std::size_t stepsBefore = 0;
    /// By file name.
    std::map<std::string, std::string> savedModels;
};

class RandomUser : public Testing::ModelScenario, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomUser, KeepsTheModelSound)
{
    MixedUser user(GetParam(), FromEnvironment("CONVEYRA_USER_ACTIONS", ActionsPerSeed));
    std::istream lines(&user);
    std::ostringstream errors;
    Standin::RunScript(lines, errors);

    RecordProperty("actions", static_cast<int>(std::ranges::count(user.GetScript(), '\n')));
    const std::string replay = "\nThe script, for `conveyra run`:\n" + user.GetScript();
    EXPECT_EQ(errors.str(), "") << replay;
    EXPECT_EQ(user.GetFlaw(), "") << replay;
}

const std::pair<unsigned, unsigned> PlayedSeeds =
    Testing::SeedRange("CONVEYRA_USER_SEEDS", FirstSeed, LastSeed);
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUser, testing::Range(PlayedSeeds.first, PlayedSeeds.second + 1));
// Seeds that once found a fault: 5049 grew a tee past the far end of a short straight beside it; 7245 let a
// wye cut back the start segment of a route that turned back into it, past the bend there; 7058 set a
// take-off on the part of the start segment that the route's first corner took; 9424 resized a hairpin bend
// that moved past the straight beyond the transition after it; 10215 resized a bend that grew past a
// take-off on the straight before it, which was left joined to its branch where the duct's surface had been;
// 13244 took a leg whose centre line met that of the short start segment behind its far end, after the
// alignment changed while a wye asked which way its branch leans; 23932 changed the height of a take-off
// whose seat, moved off its duct, held a bend, which took the new size and swung away from the duct beyond
// it; 33863 intersected a welded pipe with a flanged one cut back for the bend, whose flanges then lengthened
// its legs, so that the welded pipe was pulled off its line and away from the pipe joined behind it; 42122
// slid a transition, a hair off the line of the straight beyond it, to that straight's free end, which turned
// the straight, shortened to almost nothing, across the duct; 63211 joined a flexible duct to a take-off
// turned without the sloped duct it had sat on, which then moved to sit as if on another face of that duct.
INSTANTIATE_TEST_SUITE_P(FoundFaults, RandomUser,
                         testing::Values(5049u, 7245u, 7058u, 9424u, 10215u, 13244u, 23932u, 33863u, 42122u,
                                         63211u));

}  // namespace
