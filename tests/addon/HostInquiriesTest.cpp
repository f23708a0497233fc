// What the host's dialogs ask through the hooks, callbacks and services.

#include "geometry/services/RegistryFlags.h"
#include "host/core/FourCC.h"
#include "host/elements/Attributes.h"
#include "host/services/MEPCallbackInterface.h"
#include "standin/elements/AttributeSet.h"
#include "standin/interaction/Module.h"
#include "tests/support/ModelScenario.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Json;

// Puts questions to the module by script command or by direct service and callback calls, and
// compares the answers literally, since their wording and line breaks are part of what the host
// shows. Ask() remembers the length of the transcript before it runs a script and returns only
// what was added, so earlier answers don't leak into a comparison. The model and the tool defaults
// carry over from one call to the next within a test, and several tests rely on that order.
class HostInquiries : public Testing::ModelScenario {
protected:
    /// What the script adds to the transcript.
    std::string Ask(const std::string& script)
    {
        const std::size_t before = TranscriptText().size();
        Run(script);
        return TranscriptText().substr(before);
    }

    static Ledra::Ref<BexelAttr::MEPSystem> System(const char* name)
    {
        // The callers use the result at once, so the name must be one that the current attribute
        // set holds.
        return Ledra::DynamicCast<BexelAttr::MEPSystem>(
            Standin::AttributeSet::Current().FindByName(BexelAttr::idMEPSystem, name));
    }
};

TEST_F(HostInquiries, TheInfoTagNamesAConnectionOnlyAtItsHotspot)
{
    const std::string duct =
        "tool DRS\ndefault system Supply\ndefault MEP_StrConnectionData[1][3] \"End 1\"\nclick 0 0\n";
    const auto infoAt = [this](const std::string& pointer) {
        Run(pointer);
        return Dump()["view"]["info"];
    };
    Run(duct);
    // The duct starts at 0, where its first port has the text "End 1". Half a unit along the body
    // there is no hotspot, and only the system line remains. In 3D the pointer needs the height
    // 2.4 at which the duct lies.
    EXPECT_EQ(infoAt("hover 0 0"), "\rConnection: End 1\rMEP System: Supply");
    EXPECT_EQ(infoAt("hover 0.5 0"), "\rMEP System: Supply");
    EXPECT_EQ(infoAt("window 3d\nhover 0 0 2.4"), "\rConnection: End 1\rMEP System: Supply");

    // The duct is placed anew after the restart, this time with the preference that appends the
    // debug lines.
    Restart({{"DebugInfoTag", "1"}});
    Run(duct);
    EXPECT_EQ(infoAt("hover 0 0"),
              "\rConnection: End 1\rMEP System: Supply\rSymb\rMEP Object\rPort #1\rPort #2");
}

TEST_F(HostInquiries, DefaultsAndElementsTellTheirSystems)
{
    // Return gets the higher material although Supply will be the main system, so the 9 reported
    // below shows that the maximum is taken over all systems of the element.
    System("Return")->SetMaterial(9);
    System("Supply")->SetMaterial(4);
    EXPECT_EQ(Ask("tool DTJ\nused-systems"), "systems: none\n");
    EXPECT_EQ(Ask("default system Supply\nused-systems"), "systems: Supply\n");

    // The trailing 2 gives Return to one port only, so the tee carries two systems. The default
    // changed after the click must not show up in the answer for element 1.
    Run("default system Return 2\nclick 0 0\ndefault system Supply");
    EXPECT_EQ(Ask("used-systems #1"), "systems: Return, Supply\n");
    EXPECT_EQ(Ask("used-attributes #1"),
              "attributes: systems Return, Supply; main system Supply; highest material 9\n");
}

TEST_F(HostInquiries, TheSystemServicePassesOverWhatIsNotMeantForIt)
{
    // The request travels as a pointer inside the std::any, so the service can write its list into
    // the caller's object. An empty any holds no request and is answered with an error.
    const auto call = [](const std::any& result) {
        return Standin::Module::Get().CallService(VM::FourCC("AMUS"), 1, {}, result);
    };
    EXPECT_EQ(call({}), ErrBadData);

    // One request has a number other than ListUsedSystems, the other names a tool that isn't the
    // module's. Neither counts as an error, and the 7 put in beforehand shows that the list was
    // not touched.
    for (SystemUsageRequest request :
         {SystemUsageRequest{5, VM::FourCC("DRS "), 0, {7}},
          SystemUsageRequest{SystemUsageRequest::ListUsedSystems, VM::FourCC("WALL"), 0, {7}}}) {
        EXPECT_EQ(call(&request), NoError);
        EXPECT_THAT(request.systems, ElementsAre(7));
    }
}

TEST_F(HostInquiries, ASystemOfAnotherDomainIsInUseButNotFound)
{
    Run(R"(tool DRS
           default system Supply
           click 0 0
           tool PRS
           default system "Hot Water"
           click 0 1
           default system "Cold Water"
           click 0 2
           find-system Supply)");
    EXPECT_EQ(Dump()["selection"], Json({1}));

    // The duct keeps Supply when the system moves to the pipe domain. Searching by system then
    // selects nothing, while the search for users still finds element 1, along with the cold water
    // pipe, element 3.
    Run("system domains Supply pipe\nfind-system Supply");
    EXPECT_EQ(Dump()["selection"], Json::array());
    Run("find-users Supply \"Cold Water\"");
    EXPECT_EQ(Dump()["selection"], Json({1, 3}));
}

TEST_F(HostInquiries, TheChosenConnectionIsShownOnlyOnTheConnectionPage)
{
    // Connection 2 is chosen here already, but it is reported only once the page's own flag is set
    // to 1.
    EXPECT_EQ(Ask("tool DBF\ndefault ui_current_con 2\nconnection-page"), "connection: none is chosen\n");
    EXPECT_EQ(Ask("default hx_mep_connectionpage_active 1\nconnection-page"), "connection: at 0.500 0.500\n");
    // A turn of 90 degrees alone would bring (0.5, 0.5) to (-0.5, 0.5); the mirroring accounts for
    // the other sign.
    EXPECT_EQ(Ask("default angle 90\ndefault mirrored on\nconnection-page"),
              "connection: at -0.500 -0.500\n");
}

TEST_F(HostInquiries, EachDomainOffersItsConnectionTypes)
{
    // Fixes the order of the first lines for pipes and leaves the end of the bend type list open.
    EXPECT_THAT(
        Ask("value-lists pipe"),
        testing::StartsWith("domain code: 2\n"
                            "connection type: Flanged {6673ACFC-285D-4CE0-8F7B-07AF1318B092}, class 2\n"
                            "connection type: Welded {B58525F9-A8D8-454D-A768-BF66DE95BC32}, class 1\n"
                            "bend types: Radius, Square Throat, "));
    EXPECT_THAT(Ask("value-lists cable"),
                HasSubstr("domain code: 4\nconnection type: Simple Body {81BB1508-"));
}

TEST_F(HostInquiries, HiddenMessagesCanBeSwitchedOnAgain)
{
    Restart({{"RoutingErrorsDialogVisible", "false"}});
    // The count covers the one message that was hidden, and the preference itself must be true
    // again afterwards.
    EXPECT_EQ(Ask("reset-messages"), "messages: 1 switched on\n");
    EXPECT_TRUE(Kelvra::GetBoolPreference(Kelvra::Flags::RoutingErrorsDialogVisible));
}

TEST_F(HostInquiries, TheLibraryHasItsNameEvenWhenItIsNotInstalled)
{
    // The folder has no library in it yet, so the build numbers are 0 and the language is empty,
    // but the name is still given.
    EXPECT_EQ(Ask("application-folder .\nlibrary-version"),
              "library: Conveyra Library, build 0 (0), language \"\"\n");

    // The folder must exist before the files are written. Both files hold a version line; the
    // answer has to come from the .library file and not from the text file with build 1.
    std::filesystem::create_directory("Conveyra Library");
    WriteFile("Conveyra Library/about.txt", "1 2 GER");
    WriteFile("Conveyra Library/parts.library", "1302 3001 INT");
    EXPECT_EQ(Ask("library-version"), "library: Conveyra Library, build 1302 (3001), language \"INT\"\n");
}

TEST_F(HostInquiries, ADefaultIsPlacedWithItsInsertionPointOnTheGround)
{
    // The offset of 2 puts the insertion point at the far end of the duct, so a duct placed at 5
    // reaches back to 3. Its ports lie at height 0.
    Run("tool DRS\ndefault MEP_StraightLength 2\ndefault offset 2 0\nplace 5 1");
    EXPECT_THAT(FreePorts(), ElementsAre(Testing::At(3, 1, 0), Testing::At(5, 1, 0)));
}

TEST_F(HostInquiries, TheCurveOfAFlexibleDuctHasAStartAndAnEndAndNoOtherEnd)
{
    MEPCallbackInterface& spline = Standin::Module::Get().RequireCallbacks();
    const auto tessellate = [&](std::optional<int> end) {
        // The callback object is the same for each run, so the points of the run before must be
        // cleared or they would add up.
        spline.ResetSpline();
        for (const VM::Coord3& point : {VM::Coord3{0, 0, 0}, {1, 0, 0}, {2, 1, 0}})
            spline.AddSplinePoint(point);
        // End 1 gets the same vectors in each run. A further call for end 1 replaces them and
        // bends the curve differently, while calls for -1 and 2 must leave the values exactly as
        // they were.
        spline.SetSplineEndVectors(1, {0, 1, 0}, {1, 0, 0});
        if (end) spline.SetSplineEndVectors(*end, {1, 0, 0}, {0, 0, 1});
        std::vector<double> values;
        spline.TessellateSpline(values, 100.0);
        return values;
    };
    const std::vector<double> unchanged = tessellate(std::nullopt);
    for (const int end : {-1, 2}) EXPECT_EQ(tessellate(end), unchanged) << end;
    EXPECT_NE(tessellate(1), unchanged);
}

}  // namespace
