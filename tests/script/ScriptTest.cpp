/*
 * Checks the script language in the test's own process, and the command's exit status and output
 * by starting the real program through a shell. An extra action, `ask`, waits for replies and
 * notes each reply and the end of each wait in a list kept with the run, so the tests can read the
 * order in which nested waits end.
 */
#include "standin/script/Script.h"
#include "tests/support/Scenario.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdlib>

using namespace Standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A type of its own and not an alias, because the run's state is looked up by type.
struct Events : std::vector<std::string> {};

/// Waits for `reply`, and gives way to `new`.
void Ask(Action& action)
{
    // Whatever is neither `new` nor `reply` is passed on, so other actions can run during the
    // wait. The number is read before it is noted, so a bad reply leaves no entry.
    const auto offer = [](Action& next) {
        if (next.GetName() == "new") return Reply::Leave;
        if (next.GetName() != "reply") return Reply::Pass;
        RunState<Events>().push_back(fmt::format("{}", next.Number()));
        return Reply::Finished;
    };
    const std::string name = action.Word();
    const bool ended = WaitForUser({"a question", "reply", offer});
    RunState<Events>().push_back(name + (ended ? " ended" : " cancelled"));
}

// The last value lets one question be asked while another waits, which the nesting tests need.
const Actions actions{{"ask", "NAME", &Ask, When::AlsoWhileWaiting}};

class Script : public Testing::Scenario {
protected:
    /// Runs the real program, and gives its exit status.
    static int Conveyra(const std::string& arguments)
    {
        // The arguments reach the shell unquoted, so a case can redirect the input with `<good`.
        // Both outputs go to files that the tests read afterwards.
        const int status =
            std::system(fmt::format("'{}' {} >out 2>err", CONVEYRA_COMMAND, arguments).c_str());
        // A program ended by a signal has no exit status; -1 matches none of the expected ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(Script, QuotesGroupWordsAndOnlyAHashBeforeABlankStartsAComment)
{
    // The raw string leaves the backslash in place for the parser to handle. The hash of #12 has a
    // digit after it and so stays a word, while the next one has a blank and takes the rest,
    // carriage return included.
    auto action = Action::Parse(R"(  say "a # b" "1/2\"" "" #12 # the rest)"
                                "\r",
                                1);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Word(), "a # b");
    EXPECT_EQ(action->Word(), "1/2\"");
    EXPECT_EQ(action->Word(), "");
    EXPECT_EQ(action->ElementId(), 12);
    EXPECT_FALSE(action->HasMore());
    EXPECT_FALSE(Action::Parse(" #", 1));
}

TEST_F(Script, AFailureNamesItsLineAndWhatWouldWork)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\n# note\nfly", "script:3: unknown action \"fly\"; the actions are "},
        {"save", "script:1: an argument is missing; write `save FILE`"},
        {"undo twice", "script:1: there are too many arguments"},
        {"new \"reset", "script:1: a double quote is not closed"},
        {"redo", "script:1: there is nothing to redo"},
        {"dump nowhere/state.json", "script:1: cannot write"},
        {"ask a\nreply nan", "script:2: \"nan\" is not a finite number"},
        {"ask a\nreply 1e999", "script:2: \"1e999\" is not a finite number"},
        {"ask a\nsave x", "script:2: `save` does not work while a question waits; use reply"},
        {"ask a", "script:1: the script ends while a question waits"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(RunFailing(script), StartsWith(message));
}

TEST_F(Script, WaitsNestAndCanLeaveAnActionToTheirCaller)
{
    // The reply ends b alone. Then `new` makes c leave and goes on to a, which leaves too, so c
    // ends before a.
    Run("ask a\nask b\nlap inside\nreply 1\nask c\nnew");
    EXPECT_THAT(RunState<Events>(), ElementsAre("1", "b ended", "c ended", "a ended"));
    EXPECT_TRUE(Dump()["laps"].contains("inside"));
}

TEST_F(Script, AFailureCancelsEveryWaitAndEndsTheRun)
{
    // The bad reply cancels the inner wait first, and the reply after it is never reached.
    RunFailing("ask a\nask b\nreply x\nreply 2");
    EXPECT_THAT(RunState<Events>(), ElementsAre("b cancelled", "a cancelled"));
}

TEST_F(Script, TheCommandEndsWithTheStatusOfItsContract)
{
    WriteFile("good", "lap first\n");
    WriteFile("bad", "fly\nlap first\n");
    // Status 1 is for a script or file that fails, 2 for a command line that cannot be understood.
    // The bad script fails on its first line, so its lap is printed only with --keep-going.
    const std::tuple<const char*, int, bool> cases[] = {
        {"run good", 0, true},
        {"run - <good", 0, true},
        {"run --flag A=true good --quiet", 0, false},
        {"run bad", 1, false},
        {"run bad --keep-going", 1, true},
        {"run absent", 1, false},
        {"run good --settings bad", 1, false},
        {"", 2, false},
        {"run", 2, false},
        {"run good --flag A", 2, false},
    };
    for (const auto& [arguments, status, printsLap] : cases) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Conveyra(arguments), status);
        EXPECT_EQ(ReadFile("out").find("lap: first") != std::string::npos, printsLap);
        EXPECT_EQ(ReadFile("err").empty(), status == 0);
    }
}

TEST_F(Script, TheSettingsFileKeepsFlagsBetweenRuns)
{
    WriteFile("empty", "");
    ASSERT_EQ(Conveyra("run empty --settings flags --flag A=5 --flag B=1"), 0);
    // This run does not mention A, so the 5 found below can only come from the file.
    ASSERT_EQ(Conveyra("run empty --settings flags --flag B=false"), 0);
    EXPECT_THAT(ReadFile("flags"), HasSubstr("A=5\nB=0\n"));
}

}  // namespace
