/*
 * Checks the model for flaws and turns it into text, so that its state can be compared before and
 * after saving, undo and redo. FindFlaws goes from elements to their ports and gathers a line for
 * each flaw; DescribeModel writes the lines that FirstDifference compares. StepRecorder keeps such
 * a text for each undo count while a script runs. Its hooks are static functions that reach the
 * recorder through a file-wide pointer, so only one recorder can be at work at a time.
 */
#include "tests/support/Soundness.h"

#include "host/core/Channel.h"
#include "host/elements/Group.h"
#include "standin/core/Host.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ElementPorts.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"
#include "standin/elements/SymbolShape.h"
#include "standin/elements/parameters/Parameters.h"
#include "standin/library/PartParameters.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Testing {

using namespace Standin;

namespace {

using BexelElem::Symb;
using Flaws = std::vector<std::string>;
using PortRef = Ledra::Ref<Ledra::Object>;

// Serves both as the largest gap between joined ports and as the limit for each component of their
// summed directions.
constexpr double Tolerance = 1e-5;

/// Beyond this many objects a model is not noted after every action, which would take quadratic time.
constexpr std::size_t MostObjectsNoted = 2000;

// Null while no recorder lives. A second recorder would take the place of the first, and its end
// would leave none active.
StepRecorder* activeRecorder = nullptr;

int IndexOf(const PortRef& port)
{
    const auto ports = PortsOf(ElementOf(port));
    // Counts from 0; a port that its element does not list gives the number of ports.
    return static_cast<int>(std::ranges::find(ports, port) - ports.begin());
}

std::string NameOf(const PortRef& port)
{
    return fmt::format("port {} of #{}", IndexOf(port), ElementIdOf(ElementOf(port)));
}

// The pose is worked out from the element's parameters and placement. The position is moved into
// the project, while the direction goes through the vector conversion. The owner must be a symbol,
// as the result of the cast is used directly.
Pose PoseOf(const PortRef& port)
{
    const Symb& element = *Ledra::DynamicCast<Symb>(ElementOf(port));
    const Placement placement = PlacementOf(element);
    const Pose local =
        PartParameters(*element.GetAddParPtr(), placement).GetPose(Parameter::PortRows, IndexOf(port));
    return {placement.ToProject(local.position), placement.VectorToProject(local.direction)};
}

void CheckConnection(const PortRef& port, Flaws& flaws)
{
    const PortRef partner = PartnerOf(port);
    if (!partner) return;
    const auto report = [&](std::string_view flaw) {
        flaws.push_back(fmt::format("{} {}", NameOf(port), flaw));
    };
    const auto neighbour = ElementOf(partner);
    // This has to end the check, because PoseOf and NameOf below need the neighbour's element.
    if (!neighbour || !neighbour->GetDatabase()) return report("is joined to a port outside the project");
    if (PartnerOf(partner) != port) return report("is not its partner's partner");

    const Pose own = PoseOf(port);
    const Pose other = PoseOf(partner);
    if (const double gap = Length(own.position - other.position); gap > Tolerance)
        report(fmt::format("lies {:.6g} from {}", gap, NameOf(partner)));
    // Ports that face each other have opposite directions, so (1,0,0) and (-1,0,0) sum to zero,
    // while two that both point along x give 2 and are reported. Each port is checked on its own,
    // so a bad joint between two symbols is listed from both ends.
    const Coord3 sum = own.direction + other.direction;
    if (std::max({std::abs(sum.x), std::abs(sum.y), std::abs(sum.z)}) > Tolerance)
        report("does not face " + NameOf(partner));
}

bool IsFinite(const Lumo::ParameterBlock& block, std::int32_t index)
{
    const Lumo::VarInfo info = *block.InfoAt(index);
    // A value that is not a number counts as 0 and so as finite. The cells of an array are read
    // below, with rows and columns counted from 1.
    bool finite = std::isfinite(block.NumberAt(index).value_or(0.0));
    for (int row = 1; row <= info.rows; ++row)
        for (int column = 1; column <= info.columns; ++column)
            finite = finite && std::isfinite(block.NumberAt(index, {row, column}).value_or(0.0));
    return finite;
}

void CheckSymbol(const Symb& element, Flaws& flaws)
{
    const auto report = [&](std::string_view flaw) {
        flaws.push_back(fmt::format("#{} {}", ElementIdOf(element.GetRef()), flaw));
    };
    const Lumo::ParameterBlock& block = *element.GetAddParPtr();
    for (std::int32_t index = 0; index < block.Count(); ++index)
        if (!IsFinite(block, index))
            report(fmt::format("has a number in {} that is not finite", block.NameAt(index)));
    // One sum is enough for all of them: an infinity or NaN in any term stays in the sum, and
    // opposite infinities give NaN.
    if (!std::isfinite(Length(PlacementOf(element).location) + element.GetAngle() +
                       element.GetReferenceZValue()))
        report("has a placement that is not finite");

    if (!element.IsExtended()) return;
    if (!ModuleObjectOf(element.GetRef())) return report("has no MEP object");
    const auto ports = PortsOf(element.GetRef());
    // Compared as floating point, so that a count of 2.5 is reported rather than cut to 2.
    if (const double rows = Number(block, Parameter::PortCount); rows != static_cast<double>(ports.size()))
        report(fmt::format("has {} ports, but its parameters say {}", ports.size(), rows));
    for (const PortRef& port : ports) CheckConnection(port, flaws);
}

std::string DescribeSymbol(const Symb& element)
{
    const Placement placement = PlacementOf(element);
    // Adding zero turns -0.0 into 0.0. The two are equal but print differently, which would show
    // as a difference; the angle is treated the same way.
    const Coord3 at = placement.location + Coord3{};
    std::string text = fmt::format("{} at {} {} {} angle {} mirrored {}\n", element.GetLibPartId().GetName(),
                                   at.x, at.y, at.z, placement.angle + 0.0, placement.mirrored);
    LumoDumpVariableHdl(*element.GetAddParPtr(),
                        [&](const std::string& line) { text += "  " + line + '\n'; });
    if (const auto object = ModuleObjectOf(element.GetRef()))
        text += fmt::format("  {}\n", object->GetClassInfo().GetName());
    for (const PortRef& port : PortsOf(element.GetRef()))
        text += fmt::format("  {} joins {}\n", NameOf(port),
                            PartnerOf(port) ? NameOf(PartnerOf(port)) : "nothing");
    return text;
}

/// A digest of all that the object stores, down to the last bit.
std::string DescribeContent(const Ledra::Object& object)
{
    VM::OMemChannel channel;
    object.Write(channel);
    const std::string_view bytes(reinterpret_cast<const char*>(channel.GetData().data()),
                                 channel.GetData().size());
    // std::hash promises equal results only within one run of the program, so these texts must not
    // be stored and compared with those of a later run.
    return fmt::format("{} {:x}\n", object.GetClassInfo().GetName(), std::hash<std::string_view>{}(bytes));
}

}  // namespace

std::string DescribeModel()
{
    std::string text = DescribeContent(*GetStories());
    for (const auto type : {BexelAttr::idLayer, BexelAttr::idMEPSystem, BexelAttr::idMarkupStyle})
        for (const auto& attribute : AttributeSet::Current().GetAll(type))
            text += DescribeContent(*attribute);
    for (const auto& element : ModelDatabase::Get().GetElements()) {
        // The '#' at the start marks an element's heading, which FirstDifference relies on to tell
        // where one element ends and the next begins.
        text += fmt::format("#{} in group {}: {}", ElementIdOf(element),
                            BexelElem::Group::GetGroupOf(element).GetId().value, DescribeContent(*element));
        if (const auto symbol = Ledra::DynamicCast<Symb>(element)) text += DescribeSymbol(*symbol);
    }
    return text;
}

std::string FirstDifference(std::string_view expected, std::string_view actual)
{
    if (expected == actual) return {};
    // The digests differ whenever anything does, so a plain line that differs says more.
    std::string found;
    std::string_view element;
    // A differing heading is kept only until a plain line of the same element differs too. If #3
    // has another digest and its second line another angle, the angle is reported; if its plain
    // lines all agree, the next heading ends the search and the digest line stands. A difference
    // before the first heading is reported at once, with no element named.
    while (!expected.empty() || !actual.empty()) {
        const auto takeLine = [](std::string_view& text) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // The minimum covers a last line without a newline. A text that is used up gives empty
            // lines, so extra lines in the other one still differ.
            text.remove_prefix(std::min(text.size(), line.size() + 1));
            return line;
        };
        const std::string_view wanted = takeLine(expected);
        const std::string_view got = takeLine(actual);
        const bool isHeading = wanted.starts_with('#');
        if (isHeading && !found.empty()) break;
        if (isHeading) element = wanted.substr(0, wanted.find(' '));
        if (wanted == got) continue;
        found = fmt::format("{}\nexpected: {}\n  actual: {}", element, wanted, got);
        if (!isHeading) break;
    }
    return found;
}

std::vector<std::string> FindFlaws()
{
    Flaws flaws;
    for (const auto& element : ModelDatabase::Get().GetElements())
        if (const auto symbol = Ledra::DynamicCast<Symb>(element)) CheckSymbol(*symbol, flaws);
    for (const auto& object : FindLooseObjects())
        flaws.push_back(fmt::format("a {} belongs to no project element", object->GetClassInfo().GetName()));
    return flaws;
}

void ExpectSameAfterSavingAndOpening()
{
    const std::filesystem::path file = "soundness.conveyra";
    // Taken before saving, so that a change made by the saving itself is found as well.
    const std::string before = DescribeModel();
    Host::Current().SaveProject(file);
    Host::Current().OpenProject(file);
    EXPECT_EQ(FirstDifference(before, DescribeModel()), "") << "after saving and opening";
}

const StageHooks StepRecorder::hooks{
    {Stage::ActionDone, &NoteModel, /*order=*/1000},
    {Stage::ProjectClosing, &ForgetModels},
};

StepRecorder::StepRecorder()
{
    // Set before the first note, since NoteModel does nothing without an active recorder.
    activeRecorder = this;
    NoteModel();
}

StepRecorder::~StepRecorder()
{
    activeRecorder = nullptr;
}

void StepRecorder::ExpectUndoAndRedoGiveBackEachModel() const
{
    Journal& journal = CurrentJournal();
    const auto expectNotedModel = [&](std::string_view action) {
        // Counts without a note are passed over: when one action makes two steps, there are models
        // for 0 and 2 but none for 1.
        const auto model = models.find(journal.GetUndoCount());
        if (model == models.end()) return;
        EXPECT_EQ(FirstDifference(model->second, DescribeModel()), "")
            << action << " back to " << model->first << " steps";
    };

    const std::size_t steps = journal.GetUndoCount();
    // Goes back no further than the lowest noted count, as there is nothing to compare earlier
    // steps with. With notes for 3, 4 and 5, undo compares 4 and 3, then redo compares 4 and 5.
    while (!models.empty() && journal.GetUndoCount() > models.begin()->first && journal.Undo())
        expectNotedModel("undo");
    while (journal.GetUndoCount() < steps && journal.Redo()) expectNotedModel("redo");
    EXPECT_EQ(journal.GetUndoCount(), steps) << "redo did not give back every step";
}

void StepRecorder::NoteModel()
{
    if (!activeRecorder) return;
    // The earlier notes go too, so with no later note the undo loop has nothing to do.
    if (CurrentJournal().GetSize() > MostObjectsNoted) return ForgetModels();
    auto& models = activeRecorder->models;
    const std::size_t steps = CurrentJournal().GetUndoCount();
    // Notes above the present count belong to steps that were undone. After going back from 3
    // steps to 1, those for 2 and 3 are dropped, because new actions may reach the same counts
    // with other models.
    models.erase(models.upper_bound(steps), models.end());
    models[steps] = DescribeModel();
}

void StepRecorder::ForgetModels()
{
    if (activeRecorder) activeRecorder->models.clear();
}

}  // namespace Testing
