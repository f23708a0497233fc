/*
 * Asks the library utilities which parts and tool defaults count as MEP parts and which parts are
 * legacy. The answers depend on the loaded libraries and on the defaults that the last script
 * left, so each question follows the script step that prepares it.
 */
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "standin/elements/ElementIds.h"
#include "tests/support/Scenario.h"
#include "utility/library/BaseLibraryPartIds.h"
#include "utility/library/LegacyPartTest.h"
#include "utility/library/ToolDefaultChecks.h"

#include <utility>

namespace {

using namespace Utility;
using Topology::Domain;

class LibraryChecks : public Testing::Scenario {
protected:
    static const Librix::LibrarySet& Library() { return *HostApi::Services().GetLibrarySet(); }
};

TEST_F(LibraryChecks, TheBasePartsComeFromASupportAddOnOfTheRightVersion)
{
    EXPECT_TRUE(AreBaseLibraryPartIdsKnown());
    EXPECT_EQ(Library().SearchSymbolByUnID(CustomKindBasePartIds().front())->id.GetName(),
              "Custom Duct Fitting Base");
    EXPECT_EQ(Library().SearchSymbolByUnID(CustomKindBasePartIds().back())->id.GetName(),
              "Custom Equipment Base");

    // The switch takes effect with the reload, which is expected to fail. The ids that were known
    // before must not outlive it.
    EXPECT_THAT(RunFailing("switch outdated-support-add-on on\nreload"), testing::HasSubstr("error -7003"));
    EXPECT_FALSE(AreBaseLibraryPartIdsKnown());
}

TEST_F(LibraryChecks, ADomainNeedsItsStraightBendAndTransition)
{
    Run(R"(tool FD
           part "Plain Object"
           tool PTF
           part "Plain Object")");
    // The flexible duct isn't among the tools a domain needs, so a plain part there leaves the
    // duct domain intact. The plain part of the pipe transition makes the whole pipe domain fail.
    EXPECT_FALSE(IsMEPToolDefault(ObjectModel::Subtype::FlexibleDuct));
    EXPECT_TRUE(AreDomainToolDefaultsMEP(Domain::Duct));
    EXPECT_FALSE(AreDomainToolDefaultsMEP(Domain::Pipe));
    EXPECT_TRUE(AreDomainToolDefaultsMEP(Domain::CableCarrier));
}

TEST_F(LibraryChecks, OnlyAnEarlierVersionOrNoneMakesAPartLegacy)
{
    Run("tool PRS\nclick 0 0\npart \"Pipe Straight 12\"\nclick 0 1");
    const auto isLegacy = [](int id) {
        return LegacyPartTest().HasLegacyMEPLibraryPart(
            Ledra::DynamicCast<BexelElem::Symb>(Standin::FindElement(id)));
    };
    EXPECT_FALSE(isLegacy(1));
    EXPECT_TRUE(isLegacy(2));
    // Only two elements were placed, so id 3 finds no symbol, which must count as not legacy.
    EXPECT_FALSE(isLegacy(3));

    using enum MEPVersionCode;
    const Librix::LibPart* part = Library().SearchSymbolDocuName("Pipe Straight 13");
    for (const auto& [version, code] :
         {std::pair{-1, Unknown}, {0, Legacy}, {3, Legacy}, {4, Current}, {5, Unknown}}) {
        // The cache is filled beforehand, so the code follows from the given number and not from
        // the part itself: 0 and 3 are legacy, 4 is current, -1 and 5 are unknown. A new cache for
        // each row keeps the versions apart.
        MEPVersionCache cache{{part, version}};
        EXPECT_EQ(GetMEPVersionCode(part, cache), code) << version;
    }
}

}  // namespace
