/*
 * Checks how channels read back framed, damaged and foreign-order data, how pairs of GUIDs parse,
 * and how string lists and stored settings answer. The channel and GUID tests work on plain
 * objects, while the last two need a running scenario.
 */
#include "host/core/Frame.h"
#include "host/core/Resources.h"
#include "host/core/Settings.h"
#include "tests/support/Scenario.h"

#include <limits>

namespace {

const VM::ClassInfo Sample{"Sample", VM::Guid(), {2, 1}};

TEST(Channels, AFrameConfinesItsReaderAndSkipsWhatIsLeft)
{
    VM::OMemChannel out;
    for (int i = 0; i < 2; ++i) {
        const VM::OutputFrame frame(out, Sample);
        out.WriteAll(std::int16_t{-5}, "90°");
    }
    out.Write(1.5);

    VM::IMemChannel in(out.GetData());
    // This frame lives for one expression; its end skips the content it did not read and leaves
    // the channel at the start of the second frame.
    EXPECT_EQ(VM::InputFrame(in, Sample).GetMainVersion(), 2);
    const VM::InputFrame second(in, Sample);
    std::int16_t number = 0;
    std::string text;
    double beyond = 0.0;
    EXPECT_EQ(in.ReadAll(number, text), NoError);
    EXPECT_EQ(number, -5);
    EXPECT_EQ(text, "90°");
    // The 1.5 does follow in the channel, but outside the frame, so the reader must not reach it.
    EXPECT_EQ(in.Read(beyond), ErrEndOfData);
}

TEST(Channels, ImpossibleLengthsAndNumbersAreRefused)
{
    VM::OMemChannel out;
    out.WriteAll(std::numeric_limits<double>::quiet_NaN());
    double number = 1.0;
    EXPECT_EQ(VM::IMemChannel(out.GetData()).Read(number), ErrBadData);
    EXPECT_EQ(number, 1.0);

    // A length made of 0x7F bytes is far larger than the 12 bytes present, whatever its width; two
    // bytes alone give 32,639.
    const VM::Bytes huge(12, std::byte{0x7F});
    std::string text;
    EXPECT_EQ(VM::IMemChannel(huge).Read(text), ErrEndOfData);
    VM::IMemChannel in(huge);
    EXPECT_EQ(VM::InputFrame(in, Sample).GetStatus(), ErrEndOfData);
}

TEST(Channels, TheOtherByteOrderIsDecoded)
{
    const VM::Bytes bytes{std::byte{1}, std::byte{2}};
    VM::IMemChannel in(bytes);
    Ferro::SetPlatformIProtocol(in, VM::PlatformSign::BigEndian);
    std::uint16_t value = 0;
    in.Read(value);
    // The first byte is the high one: 1 * 256 + 2 = 258. Read the other way round, the bytes would
    // give 513.
    EXPECT_EQ(value, 0x0102);
}

TEST(UniqueIds, OnlyTwoBracedGuidsJoinedByAHyphenParse)
{
    const std::string main = "{D1610AC8-B52A-41F8-9D6C-A966FA81B1B4}";
    const std::string revision = "{00000000-0000-0000-0000-00000000000A}";
    VM::UnID id;
    ASSERT_EQ(id.ConvertFromString(" \t" + main + "-{00000000-0000-0000-0000-00000000000a}"), NoError);

    // The last text swaps the first digit for a G and keeps the length, so the digits themselves
    // must be checked.
    for (const std::string& text : {std::string(), revision, revision + " -" + main, revision + "- " + main,
                                    revision + "-{G" + main.substr(2)})
        EXPECT_EQ(id.ConvertFromString(text), ErrBadData) << text;
    // The failed parses have left the earlier value alone, and it is written without the leading
    // blanks and with capital digits.
    EXPECT_EQ(id.ConvertToString(), main + "-" + revision);
}

using Platform = Testing::Scenario;

TEST_F(Platform, AStringListIsEmptyBeyondItsEnd)
{
    EXPECT_EQ(RSGetIndString(32710, 38), "Convert Objects to MEP Elements");
    EXPECT_EQ(RSGetIndString(32710, 39), "");
    EXPECT_EQ(RSGetIndString(3271, 1), "");
}

TEST_F(Platform, FlagsOutliveProjects)
{
    Restart({{"Limit", "12"}});
    VMPref::OpenRootKey()->SetBool("Conveyra", "Shown", false);
    Run("new reset");
    EXPECT_EQ(VMPref::OpenRootKey()->GetLong("Conveyra", "Limit"), 12);
    EXPECT_EQ(VMPref::OpenRootKey()->GetBool("Conveyra", "Shown"), false);
    // A stored false and a flag that was never stored must stay distinguishable.
    EXPECT_EQ(VMPref::OpenRootKey()->GetBool("Conveyra", "Other"), std::nullopt);
}

}  // namespace
