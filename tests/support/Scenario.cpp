/*
 * Gives each test a scratch directory and a running host, and plays scripts against them. Run and
 * RunFailing both end up in Play, which queues the probes, runs the script and returns its errors;
 * Run adds the flaw check and the comparison of undo and redo. The probe queue is shared by the
 * whole program because the script action that takes from it is a plain function. Only a checked
 * run as the last script makes TearDown save and reopen the project.
 */
#include "tests/support/Scenario.h"

#include "host/core/Files.h"
#include "standin/script/Dump.h"
#include "standin/script/Script.h"
#include "standin/script/Transcript.h"
#include "tests/support/Soundness.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <deque>
#include <fstream>

using namespace Standin;

namespace Testing {
namespace {

std::deque<std::function<void()>> pendingProbes;

void Probe(Action& action)
{
    if (pendingProbes.empty()) action.Fail("the test has no probe left");
    // The probe leaves the queue before it runs, so a probe line that is reached meanwhile takes
    // the next one.
    const auto probe = std::move(pendingProbes.front());
    pendingProbes.pop_front();
    probe();
}

const Actions actions{{"probe", "", &Probe, When::AlsoWhileWaiting}};

std::filesystem::path MakeScratchDirectory()
{
    // mkdtemp writes the final name over the X's, so the text has to be writable and afterwards
    // names the directory.
    std::string path = std::filesystem::temp_directory_path() / "conveyra-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

}  // namespace

Scenario::Scenario() : formerDirectory(std::filesystem::current_path()), directory(MakeScratchDirectory())
{
    std::filesystem::current_path(directory);
    Restart();
}

Scenario::~Scenario()
{
    // The host ends while its directory still exists, and the working directory moves away before
    // the scratch one is removed.
    host.reset();
    std::filesystem::current_path(formerDirectory);
    std::filesystem::remove_all(directory);
}

void Scenario::Restart(std::vector<std::pair<std::string, std::string>> flags)
{
    // Without this reset the new host would be built while the former one still lives. The
    // transcript is not cleared and runs on across restarts.
    host.reset();
    host = std::make_unique<Host>(
        HostOptions{.module = CONVEYRA_MODULE, .flags = std::move(flags), .transcript = &transcript});
}

std::string Scenario::Play(std::string_view script, Probes probes)
{
    // Cleared first, so a later failing or unchecked script in the same test calls off the
    // reopening in TearDown.
    checked = false;
    pendingProbes.assign(probes.begin(), probes.end());
    std::istringstream lines{std::string(script)};
    std::ostringstream errors;
    RunScript(lines, errors);
    // The exchange also empties the queue, so that leftover probes cannot run in the next script.
    EXPECT_EQ(std::exchange(pendingProbes, {}).size(), 0u) << "probes were not reached";
    return errors.str();
}

void Scenario::Run(std::string_view script, Probes probes)
{
    // Has to exist before the script starts, since it notes the model that undo should lead back
    // to.
    const StepRecorder steps;
    RunUnchecked(script, std::move(probes));
    EXPECT_THAT(FindFlaws(), testing::IsEmpty()) << "after:\n" << script;
    steps.ExpectUndoAndRedoGiveBackEachModel();
    checked = true;
}

void Scenario::TearDown()
{
    // Opening ends the undo history and every reference that the test holds, so it has to come last.
    if (checked && !HasFailure() && FindFlaws().empty()) ExpectSameAfterSavingAndOpening();
}

void Scenario::RunUnchecked(std::string_view script, Probes probes)
{
    const std::string errors = Play(script, std::move(probes));
    if (!errors.empty())
        ADD_FAILURE() << errors << "in:\n" << script << "\ntranscript:\n" << TranscriptText();
}

std::string Scenario::RunFailing(std::string_view script)
{
    const std::string errors = Play(script, {});
    EXPECT_FALSE(errors.empty()) << "this should fail:\n" << script;
    return errors;
}

Json Scenario::Dump()
{
    return MakeDump();
}

std::vector<std::string> Scenario::UndoNames()
{
    return CurrentJournal().GetUndoNames();
}

std::vector<std::string> Scenario::AlertTexts()
{
    std::vector<std::string> texts;
    for (const auto& alert : RunState<Transcript>().GetAlerts()) texts.push_back(alert.text);
    return texts;
}

std::string Scenario::LastAlert()
{
    const auto& alerts = RunState<Transcript>().GetAlerts();
    return alerts.empty() ? std::string() : alerts.back().text;
}

std::vector<std::string> Scenario::ReportLines()
{
    return RunState<Transcript>().GetReport();
}

std::string Scenario::Status()
{
    return RunState<Transcript>().GetStatus();
}

std::string Scenario::LastShownStatus() const
{
    constexpr std::string_view Mark = "status: ";
    // The newline in front lets a status on the very first line match. For "status: A\nstatus:
    // B\n" the last match is at 10, the text starts at 10 + 1 + 8 = 19, and the result is "B".
    const std::string text = "\n" + TranscriptText();
    const std::size_t line = text.rfind("\n" + std::string(Mark));
    if (line == std::string::npos) return {};
    const std::size_t start = line + 1 + Mark.size();
    return text.substr(start, text.find('\n', start) - start);
}

void Scenario::WriteFile(const std::filesystem::path& file, std::string_view content)
{
    // Flushing before good() brings out write errors that the buffer would otherwise still hide.
    EXPECT_TRUE((std::ofstream(file, std::ios::binary) << content << std::flush).good()) << file;
}

std::string Scenario::ReadFile(const std::filesystem::path& file)
{
    const auto content = Ferro::File(file).Read();
    EXPECT_TRUE(content) << "cannot read " << file;
    return content.value_or("");
}

}  // namespace Testing
