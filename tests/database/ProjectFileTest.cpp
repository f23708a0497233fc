/*
 * Saves a small project once, then opens damaged variants of that file and interrupts later saves.
 * The fixture keeps the bytes of the intact file and the text of the model; tests derive bad.cvy
 * from the bytes and compare the open project with the text. A refused file must leave the
 * project, its undo steps and the set of loose objects as they were.
 */
#include "standin/core/ScriptError.h"
#include "standin/database/Sqlite.h"
#include "tests/database/Samples.h"
#include "tests/support/Scenario.h"

#include <sys/resource.h>

#include <csignal>
#include <random>

using namespace Samples;
using Standin::Sqlite::Database;
using testing::HasSubstr;

namespace {

class ProjectFile : public Testing::Scenario {
protected:
    ProjectFile()
    {
        // A single command gives the project the one undo step that ExpectRefused() looks for.
        Standin::Command command("Build");
        const BoxRef a = AddBox(1);
        const BoxRef b = AddBox(2);
        Wire(a, b);
        Wire(b, a);
        Twins.Connect(a, b);
        command.Complete();
        RunUnchecked("save good.cvy");
        good = ReadFile("good.cvy");
        model = Describe();
    }

    void Alter(const std::string& sql)
    {
        WriteFile("bad.cvy", good);
        // The database is a temporary, so it is gone at the end of this statement, before the file
        // is opened as a project.
        Database("bad.cvy", Database::Access::Write).Execute(sql);
    }

    void ExpectRefused(const std::string& reason)
    {
        EXPECT_THAT(RunFailing("open bad.cvy"), HasSubstr(reason));
        EXPECT_EQ(Describe(), model);
        EXPECT_THAT(UndoNames(), testing::ElementsAre("Build"));
        EXPECT_THAT(Standin::GetObjectsOutsideProject(), testing::IsEmpty());
    }

    static void LimitFileSize(rlim_t bytes)
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit moves and it stays within the hard one, so a later call can raise it
        // again without privileges.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    std::string good;
    std::string model;
};

TEST_F(ProjectFile, AnotherRunReadsItAndGivesNewObjectsFreshIds)
{
    Restart();
    RunUnchecked("open good.cvy");
    EXPECT_EQ(Describe(), model);
    const auto last = Ledra::GetProjectIdSpace().GetObjects().back();
    EXPECT_GT(AddBox().GetId(), last.GetId());
}

TEST_F(ProjectFile, AFileThatCannotBeUsedLeavesTheOpenProjectAlone)
{
    ExpectRefused("No such file");
    for (const std::string& content : {std::string(), std::string("a letter"),
                                       good.substr(0, good.size() / 2), good.substr(0, good.size() - 1)}) {
        WriteFile("bad.cvy", content);
        ExpectRefused("cannot open bad.cvy");
    }

    // These run on a fresh copy each, so damage does not add up. The file stays a readable
    // database whose content is wrong, such as a link to 9999, an id that no object has.
    const std::pair<const char*, const char*> damages[] = {
        {"PRAGMA application_id = 1", "not a project file"},
        {"PRAGMA user_version = 2", "format version"},
        {"DROP TABLE links; CREATE VIEW links AS SELECT 1", "tables"},
        {"UPDATE project SET next_id = 2", "bad id"},
        {"UPDATE objects SET class = 'x'", "unknown class"},
        {"UPDATE objects SET data = substr(data, 1, length(data) - 1)", "damaged"},
        {"UPDATE links SET right_id = 9999", "link"},
        {"DELETE FROM sections", "missing"},
    };
    for (const auto& [sql, reason] : damages) {
        SCOPED_TRACE(sql);
        Alter(sql);
        ExpectRefused(reason);
    }
}

TEST_F(ProjectFile, LinksToObjectsThatNeverArriveAreDropped)
{
    // The link rows go first, because a row naming a missing object gets the file refused. A wire
    // is stored in the pin's own data instead, and there a missing partner just leaves the pin
    // unwired.
    Alter("DELETE FROM links; DELETE FROM objects WHERE id = (SELECT max(id) FROM objects)");
    RunUnchecked("open bad.cvy");

    const auto boxes = BoxesOf(Ledra::GetProjectIdSpace());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(Wires.IsConnectedOnLeft(Pins.GetAt(boxes[0], 1)));
}

TEST_F(ProjectFile, RandomDamageIsReadOrRefusedWithoutHarm)
{
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string content = good;
        // The right side of an assignment is evaluated first, so the new byte is drawn before its
        // position. With the fixed seed, each run damages the same places.
        for (int i = 0; i < 8; ++i) content[random() % content.size()] = static_cast<char>(random());
        WriteFile("bad.cvy", content);
        // Taken anew each round, since a damaged file that was accepted has replaced the project.
        const std::string before = Describe();
        try {
            Standin::Host::Current().OpenProject("bad.cvy");
        } catch (const Standin::ScriptError&) {
            ASSERT_EQ(Describe(), before);
        }
        ASSERT_THAT(Standin::GetObjectsOutsideProject(), testing::IsEmpty());
    }
}

TEST_F(ProjectFile, ASaveThatFailsOrIsKilledLeavesTheEarlierFileWhole)
{
    AddBox(3);
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the save can report.
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(good.size() / 2);
    const std::string message = RunFailing("save good.cvy");
    LimitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, formerHandler);
    EXPECT_THAT(message, HasSubstr("cannot save good.cvy"));
    EXPECT_FALSE(std::filesystem::exists("good.cvy.part1"));

    const auto dieHalfWay = [&] {
        // SIGKILL leaves no chance to clean up. The death test runs this in a child process, so
        // the handler and the limit do not reach the parent.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        LimitFileSize(good.size() / 2);
        RunUnchecked("save good.cvy");
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile("good.cvy"), good);

    RunUnchecked("save good.cvy");
    EXPECT_NE(ReadFile("good.cvy"), good);
}

}  // namespace
