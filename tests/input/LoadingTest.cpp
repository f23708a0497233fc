/*
 * Checks what the add-on sets up and reports when it is loaded, reloaded or refused, and what
 * reaches it as projects change. Scripts drive the host through the shared scenario fixture, while
 * some tests call the entry points directly. The function-table test replaces state outside the
 * fixture and puts it back itself.
 */
#include "addon/EntryPoints.h"
#include "addon/ModuleStart.h"
#include "geometry/events/AddOnEventNotifier.h"
#include "host/HostApi.h"
#include "host/library/HostLibraryServices.h"
#include "host/services/FunctionTable.h"
#include "host/services/HostServices.h"
#include "standin/interaction/HostFunctions.h"
#include "tests/support/Scenario.h"
#include "topology/ConnectionType.h"

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Loading = Testing::Scenario;

// Attaches itself on construction and detaches on destruction, so it must exist before a script
// runs to record that script's events.
class EventLog : private Kelvra::IAddOnEventObserver {
public:
    EventLog() { Kelvra::AddOnEventNotifier::Get().Attach(this); }
    ~EventLog() override { Kelvra::AddOnEventNotifier::Get().Detach(this); }

    std::vector<std::string> events;

private:
    void OnHostEvent1() override { events.push_back("new"); }
    void OnHostEvent2() override { events.push_back("reset"); }
    void OnHostEvent4() override { events.push_back("opened"); }
    void OnHostEvent8() override { events.push_back("saving"); }
    void OnHostEvent20() override { events.push_back("closing"); }
    void OnHostEvent80000() override { events.push_back("window"); }
};

TEST_F(Loading, LoadingAgainDoublesNothing)
{
    Run("reload\ntool Cable Carrier Tee");
    // A reload that appended to the lists instead of rebuilding them would double these sizes, for
    // example 25 to 50.
    EXPECT_EQ(HostApi::LibraryServices().GetTools().size(), 25u);
    EXPECT_EQ(HostApi::Services().GetCurrentTool().GetSubtype(),
              HostApi::LibraryServices().GetTools().at(22).GetSubtype());
    EXPECT_EQ(Topology::ConnectionTypeList().size(), 5u);
    // Stops the test on a wrong size, since back() on an empty list is undefined.
    ASSERT_EQ(AddOn::BendTypeNameList().size(), 11u);
    EXPECT_EQ(AddOn::BendTypeNameList().back(), "Segmented Standing Seam");
}

TEST_F(Loading, EachProjectEventArrivesOnce)
{
    const EventLog log;
    // Saving and the window switch give one event each; new, open and new reset each give closing,
    // their own event and window, eleven in total.
    RunUnchecked("save a.project\nwindow 3d\nnew\nopen a.project\nnew reset");
    EXPECT_THAT(log.events, ElementsAre("saving", "window", "closing", "new", "window", "closing", "opened",
                                        "window", "closing", "reset", "window"));
}

TEST_F(Loading, ExportIsOfferedOnlyWithItsFlag)
{
    // This command fails, and its failure text carries the names of the menu items on offer.
    EXPECT_THAT(RunFailing("menu none"),
                testing::AllOf(HasSubstr("\"MEP Preferences\""), Not(HasSubstr("Export Defaults"))));
    Restart({{"ExportDefaults", "true"}});
    EXPECT_THAT(RunFailing("menu none"), HasSubstr("Export Defaults"));
}

TEST_F(Loading, AHostWithoutItsSupportAddOnIsRefused)
{
    EXPECT_THAT(RunFailing("switch support-add-on off\nreload"), HasSubstr("cannot run with this host"));
    // ElementsAre also requires that exactly one alert was shown.
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr(
                                  "Plinthos (3001 INT FULL) and Conveyra (1 INT FULL) are not compatible.")));
}

TEST_F(Loading, TheIdentityGoesOnlyIntoAClearRecord)
{
    AddOnIdentityRecord record{.reserved = 1};
    EXPECT_EQ(AddOn::ReportAddOnIdentity(record), AddOnKind::Unusable);
    EXPECT_EQ(record.name, "");

    // The same record is passed again with just this field cleared, so the refusal above came from
    // it.
    record.reserved = 0;
    EXPECT_EQ(AddOn::ReportAddOnIdentity(record), AddOnKind::Normal);
    EXPECT_EQ(record.name, "Conveyra");
    EXPECT_THAT(record.description, testing::EndsWith("plumbing systems. (1 INT FULL)"));
}

TEST_F(Loading, NothingIsCalledWithoutTheFunctionTable)
{
    AddOnEntryPoints entryPoints;
    // Fetched before the table is removed, and asserted, so a failure here returns while the table
    // is still set.
    ASSERT_EQ(GetExportedFuncAddrs(&entryPoints), NoError);
    SetImportedFuncAddrs(nullptr);
    EXPECT_EQ(entryPoints.startAddOn(), ErrNotInitialised);
    EXPECT_EQ(HostApi::WriteReport("lost"), ErrNoHostFunction);
    EXPECT_EQ(HostApi::GetInputService(), nullptr);
    // Without this the null table would outlast the test body.
    SetImportedFuncAddrs(&Standin::GetHostFunctions());
}

TEST_F(Loading, ThePreferencesTravelWithTheProject)
{
    // A fresh project comes between saving and reopening, so the preference is shown after a round
    // trip through the saved project, not straight after editing.
    Run(R"(menu "MEP Preferences"
           set 7 1.0
           press 1
           save a.project
           new reset
           open a.project
           menu 32501
           show
           cancel)");
    EXPECT_THAT(TranscriptText(), Not(HasSubstr("1.950")));
    EXPECT_THAT(TranscriptText(), HasSubstr("1.000"));
}

}  // namespace
