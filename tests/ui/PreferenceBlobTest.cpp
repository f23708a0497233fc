/*
 * Checks how the add-on's preferences survive being written to a byte blob, damaged, and read
 * back. The tests change the shared routing data, dialog preferences or port resize settings,
 * write them through a memory channel, patch bytes at known offsets and read the result over fresh
 * factory defaults. A value that turns up afterwards therefore came from the blob, and a default
 * shows that the blob's value was refused or not reached. The last tests go through the host's
 * stored blob instead, covering its version, a refused store and a reset.
 */
#include "addon/SolvanePreferences.h"
#include "geometry/services/RegistryFlags.h"
#include "host/HostApi.h"
#include "host/core/Channel.h"
#include "host/services/FunctionTable.h"
#include "routing/CurrentRoutingData.h"
#include "standin/interaction/HostFunctions.h"
#include "tests/support/Scenario.h"
#include "ui/preferences/MEPPreferences.h"

#include <cstring>
#include <limits>

namespace {

using ObjectModel::BendType;
using testing::ElementsAre;
using testing::IsEmpty;
using Topology::Shape;

// Where values lie in the blob.
constexpr std::size_t DomainAt = 0;
constexpr std::size_t ShapeAt = 4;
constexpr std::size_t AlignmentAt = 8;
constexpr std::size_t WidthAt = 16;
constexpr std::size_t HeightAt = 24;
// The values are packed without padding, so from here on some of them lie at odd offsets. A double
// at 104 ends at 112, where the next one begins. A change to the written layout moves the offsets
// behind it, and these constants must follow.
constexpr std::size_t TransitionRuleAt = 41;
constexpr std::size_t BendTypeAt = 45;
constexpr std::size_t ElevationAt = 53;
constexpr std::size_t ElevationReferenceAt = 80;
constexpr std::size_t SlopeUnitAt = 100;
constexpr std::size_t DuctLimitAt = 104;
constexpr std::size_t PipeLimitAt = 112;
constexpr std::size_t CableCarrierLimitAt = 120;
constexpr std::size_t AngleCountAt = 129;

class StoredPreferences : public Testing::Scenario {
protected:
    // The store and the data it fills are singletons that outlive a test, so each test starts by
    // resetting them. EXPECT is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    StoredPreferences() { EXPECT_EQ(store.SetFactoryDefaults(), NoError); }

    VM::Bytes Write() const
    {
        VM::OMemChannel channel;
        EXPECT_EQ(store.Write(channel), NoError);
        return channel.GetData();
    }

    // The reset comes first so that a value the read skips or never reaches shows its default, not
    // what the test set before writing.
    ErrorCode ReadOverDefaults(const VM::Bytes& bytes)
    {
        store.SetFactoryDefaults();
        VM::IMemChannel channel(bytes);
        return store.Read(channel);
    }

    // T decides how many bytes are overwritten, so it must match the stored field: std::int32_t
    // for the enumerations, double for lengths. The copy goes through memcpy because the offset
    // may not be aligned for T. The caller must leave room for the whole value after the offset.
    template <class T>
    static void Patch(VM::Bytes& bytes, std::size_t offset, T value)
    {
        std::memcpy(&bytes.at(offset), &value, sizeof value);
    }

    AddOn::SolvanePreferences& store = AddOn::SolvanePreferences::Instance();
    Routing::CurrentRoutingData& routing = Routing::CurrentRoutingData::Instance();
    UI::MEPPreferences& preferences = UI::MEPPreferences::Instance();
};

TEST_F(StoredPreferences, TheFactoryListsHoldTheBuiltInDefaults)
{
    EXPECT_EQ(preferences, UI::MEPPreferences());
}

TEST_F(StoredPreferences, AllThreeRecordsComeBackWithTheChosenBendType)
{
    routing.SetShape(Shape::Oval);
    routing.SetBendType(BendType::Segmented);
    routing.SetConnectorDiameter(0.2);
    preferences.ductSizes.clear();
    preferences.pipeSizes.push_back({0.3, ""});
    store.GetPortResizeSettings() = {0.25, 0.25, Shape::Circle};
    // A copy, since the preferences themselves are reset before the blob is read.
    const UI::MEPPreferences chosen = preferences;
    const VM::Bytes bytes = Write();

    EXPECT_EQ(ReadOverDefaults(bytes), NoError);
    EXPECT_EQ(routing.GetBendType(), BendType::Segmented);
    EXPECT_EQ(routing.GetConnectorDiameter(), 0.2);
    EXPECT_EQ(preferences, chosen);
    EXPECT_EQ(store.GetPortResizeSettings().shape, Shape::Circle);
    // Writing again must give the same bytes, which also covers the fields that are not compared
    // one by one above.
    EXPECT_EQ(Write(), bytes);
}

TEST_F(StoredPreferences, EachUnusableValueTakesItsOwnDefault)
{
    VM::Bytes expected = Write();
    Patch(expected, WidthAt, 0.7);
    // The blob ends with the port resize record: width at 20 bytes from the end, height at 12 and
    // shape at 4. The valid 0.6 here and the 0.7 above sit beside values damaged below and must
    // survive, so one bad value may not reset its whole record.
    Patch(expected, expected.size() - 12, 0.6);

    VM::Bytes damaged = expected;
    for (const std::size_t offset :
         {ShapeAt, AlignmentAt, TransitionRuleAt, ElevationReferenceAt, SlopeUnitAt, damaged.size() - 4})
        Patch(damaged, offset, std::int32_t{9});
    Patch(damaged, DomainAt, std::int32_t{3});
    Patch(damaged, damaged.size() - 20, -2.0);
    Patch(damaged, HeightAt, -1.0);
    Patch(damaged, DuctLimitAt, -1.0);
    // NaN makes every ordered comparison false, so a check that only asks whether the value is too
    // small or too large would let it through.
    Patch(damaged, PipeLimitAt, std::numeric_limits<double>::quiet_NaN());
    Patch(damaged, CableCarrierLimitAt, 0.001);  // would cut a 10 m run into 10,000 straights

    EXPECT_EQ(ReadOverDefaults(damaged), NoError);
    // Everything damaged was at its default in the expected blob, so equal bytes mean that each
    // bad value fell back alone.
    EXPECT_EQ(Write(), expected);
}

TEST_F(StoredPreferences, ARouteSizeOrElevationBeyondTheModelsReachTakesItsDefault)
{
    const VM::Bytes factory = Write();
    const struct {
        std::size_t offset;
        double value;
    } rows[] = {{WidthAt, 1e300}, {HeightAt, 2e6}, {ElevationAt, -2e6}};
    // One value is damaged per pass, so a failure names its offset. All three are finite numbers,
    // and the elevation shows that the limit holds for negative values too.
    for (const auto& row : rows) {
        VM::Bytes damaged = factory;
        Patch(damaged, row.offset, row.value);
        EXPECT_EQ(ReadOverDefaults(damaged), NoError) << row.offset;
        EXPECT_EQ(Write(), factory) << row.offset;
    }
}

TEST_F(StoredPreferences, ABendTypeThatTheSectionCannotHaveTakesTheSectionsFirstOne)
{
    const struct {
        Topology::Domain domain;
        std::int32_t stored;
        BendType read;
    } rows[] = {
        {Topology::Domain::Duct, 77, BendType::Radius},
        {Topology::Domain::Pipe, static_cast<std::int32_t>(BendType::Mitered), BendType::Pleated},
        {Topology::Domain::CableCarrier, static_cast<std::int32_t>(BendType::Pleated), BendType::Radius},
    };
    for (const auto& row : rows) {
        // The domain is set before writing, so the blob carries it and the patched bend type is
        // judged against that domain. Mitered, for example, is refused for a pipe and read as
        // Pleated.
        routing.SetDomain(row.domain);
        VM::Bytes bytes = Write();
        Patch(bytes, BendTypeAt, row.stored);
        EXPECT_EQ(ReadOverDefaults(bytes), NoError) << row.stored;
        EXPECT_EQ(routing.GetBendType(), row.read) << row.stored;
    }
}

TEST_F(StoredPreferences, APredefinedSizeThatNoDialogCouldGiveIsLeftOut)
{
    preferences.ductSizes = {0.2, -0.3, 0.4};
    preferences.pipeSizes = {{1000.0, "too big"}, {0.05, "DN50"}};
    preferences.cableCarrierSizes = {0.0};

    // The argument is evaluated before the function body resets the lists, so the blob holds the
    // sizes set above. Bad entries are dropped one at a time: 0.2, -0.3, 0.4 comes back as 0.2,
    // 0.4, and a list whose only entry is 0.0 comes back empty.
    EXPECT_EQ(ReadOverDefaults(Write()), NoError);
    EXPECT_THAT(preferences.ductSizes, ElementsAre(0.2, 0.4));
    EXPECT_THAT(preferences.pipeSizes, ElementsAre(UI::MEPSizeType{0.05, "DN50"}));
    EXPECT_THAT(preferences.cableCarrierSizes, IsEmpty());
}

TEST_F(StoredPreferences, ReadingStopsAtTheFirstFailureAndKeepsWhatCameBefore)
{
    preferences.ductSegmentLengthLimit = 1.0;
    store.GetPortResizeSettings().width = 0.1;
    VM::Bytes bytes = Write();

    // Every proper prefix of the blob must fail, the empty one included. The duct limit fills
    // bytes 104 to 111, so 111 bytes still leave the default 1.95, while 112 bytes deliver the
    // stored 1.0 although the read fails later.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_NE(ReadOverDefaults({bytes.begin(), bytes.begin() + size}), NoError) << size;
        EXPECT_EQ(preferences.ductSegmentLengthLimit, size >= PipeLimitAt ? 1.0 : 1.95) << size;
    }

    // A count that the remaining bytes cannot satisfy must fail and leave the five default angles
    // in place. The port resize record lies behind the angles, so its width stays at the default
    // 0.8 and not the stored 0.1.
    Patch(bytes, AngleCountAt, std::numeric_limits<std::uint32_t>::max());
    EXPECT_NE(ReadOverDefaults(bytes), NoError);
    EXPECT_EQ(preferences.bendAngles.size(), 5u);
    EXPECT_EQ(store.GetPortResizeSettings().width, 0.8);
}

TEST_F(StoredPreferences, OnlyABlobOfThisVersionIsLoaded)
{
    preferences.ductSegmentLengthLimit = 1.0;
    ASSERT_EQ(store.Store(), NoError);
    PreferenceBlob blob;
    ASSERT_EQ(HostApi::GetPreferences(blob), NoError);

    // The order matters: the preferences hold 1.0 when version 8 is loaded, and again after
    // version 9. Reading 1.95 for 8 and 10 thus shows that Load itself falls back to the defaults,
    // and it reports no error in doing so.
    for (const auto& [version, limit] : {std::pair{8, 1.95}, {9, 1.0}, {10, 1.95}}) {
        blob.version = version;
        HostApi::SetPreferences(blob);
        EXPECT_EQ(store.Load(), NoError);
        EXPECT_EQ(preferences.ductSegmentLengthLimit, limit) << version;
    }
}

TEST_F(StoredPreferences, AStoreThatTheHostRefusesIsReportedAndLeavesTheOldBlob)
{
    ASSERT_EQ(store.Store(), NoError);
    PreferenceBlob before;
    ASSERT_EQ(HostApi::GetPreferences(before), NoError);

    HostFunctionTable refusing = Standin::GetHostFunctions();
    refusing.setPreferences = [](AddOnToken, const PreferenceBlob&) { return ErrIO; };
    ASSERT_EQ(SetImportedFuncAddrs(&refusing), NoError);
    // The preferences must differ from the stored ones, or a blob written in spite of the refusal
    // would look the same as the old one.
    preferences.ductSegmentLengthLimit = 1.0;
    const ErrorCode stored = store.Store();
    // The working table goes back before anything is checked, because reading the blob again needs
    // the host and a failed ASSERT would leave the test early.
    SetImportedFuncAddrs(&Standin::GetHostFunctions());

    EXPECT_EQ(stored, ErrIO);
    PreferenceBlob after;
    ASSERT_EQ(HostApi::GetPreferences(after), NoError);
    EXPECT_EQ(after.bytes, before.bytes);
}

TEST_F(StoredPreferences, AResetOverwritesTheStoredPreferencesAndSwitchesAutomaticModelingOn)
{
    const auto& automatic = Kelvra::Flags::EnableMEPModelingAutomatically;
    Kelvra::SetBoolPreference(automatic, false);
    routing.SetWidth(0.7);
    store.Store();

    store.OnHostEvent2();
    // Loading again shows that the stored blob was overwritten too. Without it, a width of 0.5
    // would only prove that the values in memory were reset.
    store.Load();
    EXPECT_EQ(routing.GetWidth(), 0.5);
    EXPECT_TRUE(Kelvra::GetBoolPreference(automatic));
}

}  // namespace
