// Writes the rules of the library-part generator: packed, as the module embeds them, and as plain XML for
// whoever wants to read them. docs/formats.md describes the grammar.

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Kind { Fitting, Terminal, InLine, Equipment };
enum class Domain { Any, Duct, Pipe };

/// One of the fourteen rules.
struct Rule {
    std::string_view element;
    Kind kind;
    Domain domain;
    // False throughout the table; Group sets it on its own copy of a rule.
    bool forImport = false;

    // The number of rows and scalars written, 18 for fittings and equipment. MEP_NumberConnections
    // is a separate value, taken from a global.
    int PortCount() const { return kind == Kind::Terminal ? 1 : kind == Kind::InLine ? 2 : 18; }
    // Equipment has the domain Any and so counts as not pipe: wherever only this is asked, it
    // takes the duct values.
    bool IsPipe() const { return domain == Domain::Pipe; }
    bool IsEquipment() const { return kind == Kind::Equipment; }
    bool IsImportedEquipment() const { return forImport && IsEquipment(); }
    bool IsDevice() const { return kind == Kind::Terminal || kind == Kind::InLine; }
    bool IsDuctDevice() const { return IsDevice() && domain == Domain::Duct; }
    std::string_view ConnectorClass() const { return IsPipe() ? "2" : "1"; }
};

// Group goes through this table twice, once for each value of forImport, and writes the elements
// in this order.
constexpr std::array<Rule, 7> Rules{{
    {"DuctFittingRule", Kind::Fitting, Domain::Duct},
    {"PipeFittingRule", Kind::Fitting, Domain::Pipe},
    {"DuctFlowTerminalRule", Kind::Terminal, Domain::Duct},
    {"PipeFlowTerminalRule", Kind::Terminal, Domain::Pipe},
    {"DuctInlineFlowDeviceRule", Kind::InLine, Domain::Duct},
    {"PipeInlineFlowDeviceRule", Kind::InLine, Domain::Pipe},
    {"FlowEquipmentRule", Kind::Equipment, Domain::Any},
}};

constexpr std::string_view Macro = "MEP_m_ConnectionsMEP_4";
constexpr std::string_view MacroId =
    "{9784BCC8-1D53-4197-B6A9-F588AA5459D3}-{00000000-0000-0000-0000-000000000000}";
constexpr std::string_view PlainDuctJoint = "{179FC42C-A611-4465-9DF4-9926B7C64A8E}";
constexpr std::string_view FlangedDuctJoint = "{51E5E5B4-48F3-4E61-958F-DF9D168056B0}";
constexpr std::string_view WeldedPipeJoint = "{B58525F9-A8D8-454D-A768-BF66DE95BC32}";

// Values

std::string Global(std::string_view name, int port, std::string_view fallback = "0")
{
    // Nothing is escaped, so neither a name nor a fallback may hold a quote, an angle bracket or
    // an ampersand.
    return fmt::format(R"(<Global name="{}" index="{}" default="{}"/>)", name, port, fallback);
}

// The double quotes belong to the content: a 0 arrives as quoted text and not as a bare number.
std::string Quoted(std::string_view text)
{
    return fmt::format("<![CDATA[\"{}\"]]>", text);
}

std::string PortName(int port)
{
    return Global("PortName", port, fmt::format("Connection #{}", port));
}

// The rows of the port arrays

using Row = std::vector<std::string>;

Row InfoRow(const Rule& rule, int port)
{
    // Only equipment reads its class per port, as its domain is open; the other rules have it
    // fixed.
    return {rule.IsEquipment() ? Global("PortConnectorClass", port, "1") : Quoted(rule.ConnectorClass()),
            PortName(port), Quoted("0")};
}

// Gives 26 columns, and RootRow and PortRow differ only in the globals behind the first three. The
// scripts address columns by number, such as 4 to 6 for the direction and 23 for the length, so a
// value put in between would shift what they read.
Row NumberRow(const Rule& rule, int port, std::string_view position)
{
    const auto global = [port](std::string_view name, std::string_view fallback = "0") {
        return Global(name, port, fallback);
    };
    const auto coordinate = [&](char axis) { return global(fmt::format("{}{}", position, axis)); };
    // Pipes have this in both groups, equipment only in the custom group. Ducts and imported
    // equipment get a constant 0 in column 17.
    const bool hasConnectorWidth = rule.IsPipe() || (rule.IsEquipment() && !rule.forImport);
    // Affects only the default shape in column 21. It is 1 for imported fittings, equipment and
    // in-line duct devices, and 2 for imported terminals and in-line pipe devices and for the
    // whole custom group.
    const bool rectangular =
        rule.forImport && (!rule.IsDevice() || (rule.kind == Kind::InLine && !rule.IsPipe()));
    // Marks the first port in the last column. Equipment has no such port.
    const bool isMain = port == 1 && !rule.IsEquipment();

    // clang-format off
    return {/*  1 */ coordinate('X'), coordinate('Y'), coordinate('Z'),
            /*  4 */ global("PortDirectionVectorX", "1"), global("PortDirectionVectorY"), global("PortDirectionVectorZ"),
            /*  7 */ global("PortWidthVectorX"), global("PortWidthVectorY", "1"), global("PortWidthVectorZ"),
            /* 10 */ "0", "0",
            /* 12 */ global("PortWidth"), global("PortHeight"), global("PortWallThickness"),
            /* 15 */ global("PortConnectorHeightOrDiameter"), "0",
            /* 17 */ hasConnectorWidth ? global("PortConnectorWidth") : "0", "0",
            /* 19 */ global("PortConnectorClass"), "0",
            /* 21 */ global("PortShape", rectangular ? "1" : "2"), "1",
            /* 23 */ global("PortLength"), "0", "0",
            /* 26 */ isMain ? "1" : "0"};
    // clang-format on
}

Row RootRow(const Rule& rule, int port)
{
    return NumberRow(rule, port, "PortRootPosition");
}

Row PortRow(const Rule& rule, int port)
{
    return NumberRow(rule, port, "PortPosition");
}

Row TextRow(const Rule& rule, int port)
{
    const std::string_view joint = rule.IsPipe()                ? WeldedPipeJoint
                                   : rule.IsImportedEquipment() ? FlangedDuctJoint
                                                                : PlainDuctJoint;
    // True for duct devices in both groups and for the duct fitting in the import group. The
    // others read the diameter from a global.
    const bool lacksDiameter = rule.IsDuctDevice() || (rule.forImport && rule.domain == Domain::Duct);
    return {Global("PortConnectionTypeGuid", port, joint), Quoted("0"), PortName(port),
            lacksDiameter ? Quoted("") : Global("PortNominalDiameter", port, "")};
}

// Takes a rule it does not need, because SetArray expects this signature of every row maker.
Row StyleRow(const Rule&, int port)
{
    return {Global("PortConnectionTypeStyle", port, "1"), "0"};
}

// Parameter commands

std::string SetParameter(std::string_view type, std::string_view name, std::string_view content)
{
    return fmt::format("<SetParameter><{0} name=\"{1}\">{2}</{0}></SetParameter>\n", type, name, content);
}

std::string SetScalar(std::string_view type, std::string_view name, std::string_view value)
{
    return SetParameter(type, name, fmt::format("<Value>{}</Value>", value));
}

// Port 1 supplies the column count for the whole array, so a row maker must return equally long
// rows for all ports. For an in-line device, InfoRow gives 2 by 3, hence six values.
std::string SetArray(const Rule& rule, std::string_view type, std::string_view name,
                     Row (*makeRow)(const Rule&, int))
{
    std::string xml = fmt::format("<ArrayValues FirstDimension=\"{}\" SecondDimension=\"{}\">\n",
                                  rule.PortCount(), makeRow(rule, 1).size());
    // Rows and columns both count from 1: the column starts at 0 for each port and is raised
    // before it is printed.
    for (int port = 1; port <= rule.PortCount(); ++port)
        for (int column = 0; const std::string& value : makeRow(rule, port))
            xml += fmt::format("  <AVal Row=\"{}\" Column=\"{}\">{}</AVal>\n", port, ++column, value);
    return SetParameter(type, name, xml + "</ArrayValues>");
}

std::string SetPortScalars(const Rule& rule, int port)
{
    std::string xml;
    const auto set = [&](std::string_view type, std::string_view prefix, std::string_view global,
                         std::string_view fallback = "0") {
        // The port number ends the parameter's name and is the global's index too: ConWidth_ for
        // port 3 becomes ConWidth_3, read from PortWidth at index 3.
        xml += SetScalar(type, fmt::format("{}{}", prefix, port), Global(global, port, fallback));
    };
    set("Integer", "ConToolType_", "PortConnectorClass", rule.ConnectorClass());
    set("String", "ConType_", "PortShapeString", "Circle");
    set("String", "ConConnectorType_", "PortConnectionTypeName", rule.IsPipe() ? "Welded" : "Simple Body");
    set("String", "ConNominalWidth_", "PortNominalDiameter", "");
    set("Length", "ConWidth_", "PortWidth");
    set("Length", "ConDepth_", "PortHeight");
    set("Length", "ConWallThickness_", "PortWallThickness");
    set("Length", "ConLength_", "PortLength");
    // The two conditions differ: imported equipment lacks the first connector width, duct devices
    // in either group lack the second.
    if (!rule.IsImportedEquipment()) set("Length", "ConConnectorWidth_", "PortConnectorHeightOrDiameter");
    if (!rule.IsDuctDevice()) set("Length", "ConConnectorWidth2_", "PortConnectorWidth");
    set("Length", "ConPosX_", "PortRootPositionX");
    set("Length", "ConPosY_", "PortRootPositionY");
    set("Length", "ConPosZ_", "PortRootPositionZ");
    return xml;
}

std::string ParameterCommands(const Rule& rule)
{
    std::string ports;
    for (int port = 1; port <= rule.PortCount(); ++port) ports += SetPortScalars(rule, port);
    // Index 1 is fixed here, as the count belongs to the part and not to a port.
    const std::string count = SetScalar("Integer", "MEP_NumberConnections", Global("NumberOfPorts", 1));
    const std::string display = SetScalar("Length", "hx_toplevel", Global("HXTopLevel", 1)) +
                                SetScalar("Length", "hx_bottomlevel", Global("HXBottomLevel", 1)) +
                                SetScalar("Boolean", "HX_show2DHotspotsIn3D", "0");

    // Devices put the count before the port scalars, fittings and equipment after them. The arrays
    // come last for all.
    return (rule.IsDevice() ? count + ports + display : ports + display + count) +
           SetArray(rule, "String", "MEP_ConInfo", &InfoRow) +
           SetArray(rule, "Length", "vm_Connections", &RootRow) +
           SetArray(rule, "Length", "MEP_NumConnectionData", &PortRow) +
           SetArray(rule, "String", "MEP_StrConnectionData", &TextRow) +
           SetArray(rule, "Length", "vm_AddConnections", &StyleRow);
}

// Script commands

constexpr std::string_view DeriveFrameAndPorts = R"(for i = 1 to 3
    frame[1][i] = MEP_Position[2][i]
    frame[2][i] = MEP_Position[3][i]
next i
frame[3][1] = frame[1][2] * frame[2][3] - frame[1][3] * frame[2][2]
frame[3][2] = frame[1][3] * frame[2][1] - frame[1][1] * frame[2][3]
frame[3][3] = frame[1][1] * frame[2][2] - frame[1][2] * frame[2][1]
for n = 1 to MEP_NumberConnections
    for i = 1 to 3
        port[n][i] = vm_Connections[n][i] + vm_Connections[n][23] * vm_Connections[n][3 + i]
        port[n][3 + i] = vm_Connections[n][3 + i]
        port[n][6 + i] = vm_Connections[n][6 + i]
    next i
next n
)";

// Reads columns 1 and 2 of the array that PortRow fills, so those must stay the X and Y of the
// port.
constexpr std::string_view PlanWithHotspots = R"(project model to plan
for n = 1 to MEP_NumberConnections
    hotspot MEP_NumConnectionData[n][1], MEP_NumConnectionData[n][2]
next n
)";

constexpr std::string_view ModelHotspots = R"(for n = 1 to MEP_NumberConnections
    hotspot MEP_NumConnectionData[n][1], MEP_NumConnectionData[n][2], MEP_NumConnectionData[n][3]
next n
)";

std::string CallMacro(std::string_view task)
{
    return fmt::format("call \"{}\" with task = \"{}\", all parameters\n", Macro, task);
}

/// A text is joined to the part's own without a separator, so it begins and ends with a line break.
std::string AddScript(std::string_view type, std::string_view mode, std::string_view title,
                      std::string_view body)
{
    const std::string modeAttribute = mode.empty() ? "" : fmt::format(" mode=\"{}\"", mode);
    // An empty body leaves out the heading as well, so the properties script has an empty section.
    // A body must not contain the CDATA end mark, which would close the section early.
    const std::string text =
        body.empty() ? "" : fmt::format("\n! {}\n! Generated by Conveyra\n{}", title, body);
    return fmt::format("<AddScript type=\"{}\"{}><![CDATA[{}]]></AddScript>\n", type, modeAttribute, text);
}

std::string DrawingScripts(const Rule& rule)
{
    const bool transforms = !rule.IsEquipment();
    std::string before = rule.forImport ? std::string(ModelHotspots) : "! The part's own model follows.\n";
    if (transforms) before += "push transformation frame, MEP_Position[1]\n";

    // The mode attribute is missing only for equipment in the custom group.
    std::string xml = AddScript("2DScript", rule.IsEquipment() && !rule.forImport ? "" : "InsertAfter",
                                "2D script", PlanWithHotspots) +
                      AddScript("3DScript", "InsertBefore", "3D script", before);
    // Imported parts get one 3D script, so the macro's draw task is called only in the custom
    // group.
    if (rule.forImport) return xml;

    const std::string after = (transforms ? "pop transformation\n" : "") + CallMacro("draw");
    // Here it is the pipe fitting that goes without a mode.
    return xml + AddScript("3DScript", rule.kind == Kind::Fitting && rule.IsPipe() ? "" : "InsertAfter",
                           "3D script: connections", after);
}

std::string ScriptCommands(const Rule& rule)
{
    // Equipment gets the tolerance alone. For the rest, rows 2 and 3 of MEP_Position become the
    // first two axes of the frame and their cross product the third. Each port is its root moved
    // along its direction by the length: a root at X 1 with direction 1 and length 0.2 gives 1.2.
    // The 3D script uses the frame, so both leave out equipment by the same test.
    const std::string master =
        "tolerance = 0.00001\n" + std::string(rule.IsEquipment() ? "" : DeriveFrameAndPorts);
    const std::string parameters =
        AddScript("ParameterScript", "", "Parameter script",
                  CallMacro("fill and lock ports") + CallMacro("hide unused ports"));
    // Fittings and imported equipment have the parameter script after the drawing scripts, devices
    // and custom equipment before them.
    const bool parametersLast = rule.kind == Kind::Fitting || rule.IsImportedEquipment();

    return AddScript("MasterScript", "", "Master script", master) +
           (parametersLast ? DrawingScripts(rule) + parameters : parameters + DrawingScripts(rule)) +
           AddScript("UIScript", "", "User-interface script", CallMacro("connections page")) +
           AddScript("PropertiesScript", "", "", "");
}

// The file

std::string CalledMacros(const Rule& rule)
{
    std::string xml = "<CalledMacros>\n";
    // The same entry is repeated, twice for an imported part and three times for a custom one.
    for (int entries = rule.forImport ? 2 : 3; entries > 0; --entries)
        xml += fmt::format("  <Macro><MName>{}</MName><UNID>{}</UNID></Macro>\n", Quoted(Macro), MacroId);
    return xml + "</CalledMacros>\n";
}

std::string Group(std::string_view element, bool forImport)
{
    std::string xml;
    // A copy, because the table is constant and the flag differs between the two groups.
    for (Rule rule : Rules) {
        rule.forImport = forImport;
        xml += fmt::format("<{0}>\n{1}{2}<AddComment><![CDATA[]]></AddComment>\n{3}</{0}>\n", rule.element,
                           ParameterCommands(rule), ScriptCommands(rule), CalledMacros(rule));
    }
    return fmt::format("<{0}>\n{1}</{0}>\n", element, xml);
}

std::string Document()
{
    // The three leading bytes are the UTF-8 byte order mark. The angle bracket ends the last
    // escape; a hexadecimal digit right after it would be read as part of it.
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<LumoCreatorRules>\n" +
           Group("IFCImportGroup", /*forImport=*/true) + Group("CustomContentGroup", /*forImport=*/false) +
           "</LumoCreatorRules>\n";
}

/// A 32-bit length, low byte first, and a zlib stream of that length. Empty when it cannot be packed.
std::string Pack(std::string_view text)
{
    // Goes in as the room in the buffer, the most that zlib can need, and comes back from
    // compress2 as the length really used.
    uLongf size = compressBound(text.size());
    std::vector<Bytef> stream(size);
    if (compress2(stream.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};

    std::string packed;
    // Each cast keeps the lowest 8 bits, whatever the machine's byte order: a length of 70000, or
    // 0x11170, is written as 70 11 01 00. The length of the unpacked text is not stored.
    for (int shift = 0; shift < 32; shift += 8) packed += static_cast<char>(size >> shift);
    return packed.append(reinterpret_cast<const char*>(stream.data()), size);
}

bool Save(const char* file, std::string_view content)
{
    // Binary, since a text stream on Windows would expand line feeds, which changes the packed
    // bytes and makes their stored length wrong.
    std::ofstream stream(file, std::ios::binary);
    // Refusing empty content is how a failed Pack is noticed; by then the file has already been
    // opened and emptied. The flush brings a write error to light before the stream is tested.
    return !content.empty() && stream << content << std::flush;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string document = Document();
    // The packed file comes first, and if it fails the XML is not written. A wrong number of
    // arguments ends in the same message and exit code 1.
    if (argc == 3 && Save(argv[1], Pack(document)) && Save(argv[2], document)) return 0;
    fmt::print(stderr, "cannot write the rules; the arguments are the packed file and the XML file\n");
    return 1;
}
