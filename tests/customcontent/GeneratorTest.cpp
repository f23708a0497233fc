// The library-part generator and its rules.

#include "customcontent/LumoCreator.h"
#include "customcontent/LumoCreatorGlobals.h"
#include "customcontent/LumoCreatorParameterCommand.h"
#include "host/HostApi.h"
#include "host/core/AnsiText.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/library/Lumo.h"
#include "host/services/HostServices.h"
#include "tests/support/Scenario.h"

#include <zlib.h>

#include <cstring>

namespace {

using namespace CustomContent;
using Partfil::Section;

/// A rules file as the module keeps it: a length, and the XML compressed.
std::string Pack(const std::string& xml)
{
    // The bound is the most that compression can need for this length; compress then replaces it
    // with the size really used.
    uLongf size = compressBound(xml.size());
    std::string packed(sizeof(std::uint32_t) + size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data() + sizeof(std::uint32_t)), &size,
             reinterpret_cast<const Bytef*>(xml.data()), xml.size());
    // The length in front is that of the compressed bytes, not of the XML. It is taken after
    // compress has run, and the unused rest of the buffer is cut off below.
    const auto length = static_cast<std::uint32_t>(size);
    std::memcpy(packed.data(), &length, sizeof length);
    packed.resize(sizeof length + size);
    return packed;
}

// Wraps the rules in the one group that these tests fill, with a UTF-8 byte order mark in front.
// There is no group for IFCImport, which one test relies on.
std::string Rules(const std::string& rules)
{
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Rules><CustomContentGroup>" + rules +
           "</CustomContentGroup></Rules>";
}

// CDATA keeps line breaks and special characters as they are, so the expected script can be
// compared byte for byte. The text itself must not contain the sequence that closes a CDATA
// section.
std::string Script(const char* text)
{
    return std::string("<AddScript type=\"3DScript\"><![CDATA[") + text + "]]></AddScript>";
}

// Gives 0.25 as long as the global is not set, and the value of the global once it is.
constexpr const char* SetWidth =
    R"(<SetParameter><Length name="ConWidth_1"><Value><Global name="PortWidth" default="0.25"/></Value></Length></SetParameter>)";

class Generator : public Testing::Scenario {
protected:
    /// A new part of the equipment base, with its parameters.
    static Partfil::SymbolFile MakePart()
    {
        const Librix::LibPart* base =
            HostApi::Services().GetLibrarySet()->SearchSymbolDocuName("Custom Equipment Base");
        Partfil::SymbolFile file;
        // The parameters of the base part are copied in, so rules can set names such as ConWidth_1
        // that the base already has.
        file.SetParameters(HostApi::LibraryServices().GetLibPartParameters(base->id).value());
        return file;
    }

    static std::string Script3D(const Partfil::SymbolFile& file)
    {
        // A missing section reads as an empty script, so a comparison with an empty text covers
        // both cases.
        return std::string(file.GetSectionDataRef(Section::Script3D).value_or(""));
    }

    static double Parameter(const Partfil::SymbolFile& file, std::string_view name)
    {
        Partfil::ParameterSection section;
        EXPECT_EQ(SplitSyParHandle(*file.GetSectionDataRef(Section::Parameters), section), NoError);
        // The -1 stands for a variable that gives no number, a value that no width expected here
        // has.
        return section.variables.NumberAt(LumoGetIndexOfName(section.variables, name), {}).value_or(-1);
    }

    // Made anew for each test, so a width set in one does not carry over to another.
    LumoCreatorGlobals globals;
};

// Goes through 2 groups with 7 types each, 14 lists in all. None may be empty, and the totals by
// kind of command show it when one is dropped while the rules are read.
TEST_F(Generator, TheShippedRulesAreAllThere)
{
    int parameterCommands = 0;
    int scriptCommands = 0;
    for (const RuleGroup group : {RuleGroup::CustomContent, RuleGroup::IFCImport}) {
        Partfil::SymbolFile file = MakePart();
        ASSERT_EQ(LumoCreator::Instance().Apply(file, group, RuleType::FlowEquipment, globals), NoError);
        for (int type = 0; type < 7; ++type) {
            const auto commands = LumoCreator::Instance().GetCommands(group, static_cast<RuleType>(type));
            EXPECT_FALSE(commands.empty()) << static_cast<int>(group) << " " << type;
            for (const auto& command : commands) {
                // The list holds pointers to a common base, so the kind of a command is told by
                // whether the cast succeeds.
                parameterCommands +=
                    dynamic_cast<const LumoCreatorParameterCommand*>(command.get()) != nullptr;
                scriptCommands += dynamic_cast<const LumoCreatorScriptCommand*>(command.get()) != nullptr;
            }
        }
    }
    EXPECT_EQ(parameterCommands, 1662);
    EXPECT_EQ(scriptCommands, 91);
}

TEST_F(Generator, ScriptsGrowByEachCommandInTheirOrder)
{
    // Two rules for the same type are joined in their order, and the unknown elements between them
    // are passed over. The second command asks to be put in front, although it comes after the
    // first.
    const std::string packed =
        Pack(Rules("<FlowEquipmentRule>" + Script("\nbox 0 0 0 1 1 1\n") +
                   "<AddScript type=\"3DScript\" mode=\"InsertBefore\"><![CDATA[! first\n]]></AddScript>"
                   "<Unknown/></FlowEquipmentRule><Other/>"
                   "<FlowEquipmentRule>" +
                   Script("! süß\n") + "</FlowEquipmentRule>"));
    LumoCreator generator(packed);
    Partfil::SymbolFile file = MakePart();
    // A section that a host wrote before, in UTF-16.
    file.SetSectionDataRef(Section::Script3D, VM::Utf16ToBytes(u"! host"));

    ASSERT_EQ(generator.Apply(file, RuleGroup::CustomContent, RuleType::FlowEquipment, globals), NoError);
    // The UTF-16 text has become UTF-8, and the single byte order mark stays ahead even of the
    // inserted script. Nothing is put between the pieces: the box starts on its own line because
    // its script begins with a line break.
    EXPECT_EQ(Script3D(file), "\xEF\xBB\xBF! first\n! host\nbox 0 0 0 1 1 1\n! süß\n");
    // The rules hold no group for this import, so applying it is an error rather than a silent
    // success without changes.
    EXPECT_EQ(generator.Apply(file, RuleGroup::IFCImport, RuleType::FlowEquipment, globals), ErrBadData);
}

TEST_F(Generator, ACommandThatCannotBeReadIsDroppedAlone)
{
    // The first three commands are each unreadable in a different way: an unknown flag, an index
    // of 19 and a description. Only the last, SetWidth, may remain, and the count of 1 below
    // checks that.
    const std::string packed = Pack(Rules(
        "<FlowEquipmentRule>"
        R"(<SetParameter><Length name="ConWidth_1"><Flags><ParFlg_Unknown/></Flags></Length></SetParameter>)"
        R"(<SetParameter><Length name="ConWidth_1"><Value><Global name="PortWidth" index="19"/></Value></Length></SetParameter>)"
        R"(<SetParameter><Length name="ConWidth_1"><Description><![CDATA["x"]]></Description></Length></SetParameter>)" +
        std::string(SetWidth) + "</FlowEquipmentRule>"));
    LumoCreator generator(packed);
    Partfil::SymbolFile file = MakePart();
    ASSERT_EQ(generator.Apply(file, RuleGroup::CustomContent, RuleType::FlowEquipment, globals), NoError);
    EXPECT_EQ(generator.GetCommands(RuleGroup::CustomContent, RuleType::FlowEquipment).size(), 1u);
    EXPECT_EQ(Parameter(file, "ConWidth_1"), 0.25);

    // The same generator is applied to the same file again. The global now has a value, so 0.4
    // replaces the default of 0.25.
    globals.SetDouble(Global::Width, 0, 0.4);
    ASSERT_EQ(generator.Apply(file, RuleGroup::CustomContent, RuleType::FlowEquipment, globals), NoError);
    EXPECT_EQ(Parameter(file, "ConWidth_1"), 0.4);
    EXPECT_EQ(file.GetSectionDataRef(Section::Parameters)->at(3), '\0');
}

TEST_F(Generator, AFailingCommandKeepsTheScriptsButNoParameter)
{
    // The third command names a parameter that the part does not have, so the run ends there and
    // the fourth is not reached.
    const std::string packed = Pack(
        Rules("<FlowEquipmentRule>" + std::string(SetWidth) + Script("\nbox 0 0 0 1 1 1\n") +
              R"(<SetParameter><Length name="NoSuchParameter"><Value>1</Value></Length></SetParameter>)" +
              Script("\n! never\n") + "</FlowEquipmentRule>"));
    LumoCreator generator(packed);
    Partfil::SymbolFile file = MakePart();
    const double formerWidth = Parameter(file, "ConWidth_1");
    EXPECT_EQ(generator.Apply(file, RuleGroup::CustomContent, RuleType::FlowEquipment, globals), ErrBadData);
    // The script added before the failure stays in the file.
    EXPECT_EQ(Script3D(file), "\xEF\xBB\xBF\nbox 0 0 0 1 1 1\n");
    // SetWidth came before the failing command and could be carried out, yet its 0.25 is not in
    // the file: parameters take effect only when the whole rule succeeds.
    EXPECT_EQ(Parameter(file, "ConWidth_1"), formerWidth);
}

TEST_F(Generator, TwoListsOfMacrosInOneRuleSpoilTheWholeFile)
{
    const std::string macros = R"(<CalledMacros><Macro><MName><![CDATA["Frame"]]></MName>
        <UNID>{7000019C-0C91-4D46-A3C2-38ACD364C33F}-{00000000-0000-0000-0000-000000000000}</UNID></Macro></CalledMacros>)";
    // The doubled list sits in the equipment rule, while the duct fitting rule is sound by itself.
    // Applying the sound one must fail all the same, and it must leave the script empty.
    const std::string packed = Pack(Rules("<DuctFittingRule>" + Script("\n") + "</DuctFittingRule>" +
                                          "<FlowEquipmentRule>" + macros + macros + "</FlowEquipmentRule>"));
    LumoCreator generator(packed);
    Partfil::SymbolFile file = MakePart();
    EXPECT_EQ(generator.Apply(file, RuleGroup::CustomContent, RuleType::DuctFitting, globals), ErrBadData);
    EXPECT_EQ(Script3D(file), "");

    // With the list given once, the same rule is accepted, so the failure above comes from the
    // repetition and not from the macro itself.
    const std::string single = Pack(Rules("<FlowEquipmentRule>" + macros + "</FlowEquipmentRule>"));
    LumoCreator fine(single);
    EXPECT_EQ(fine.Apply(file, RuleGroup::CustomContent, RuleType::FlowEquipment, globals), NoError);
    EXPECT_TRUE(file.GetSectionDataRef(Section::CalledMacros));
}

}  // namespace
