#include "ui/export/ExportDefaultsToQRS.h"

#include "host/HostApi.h"
#include "host/core/Resources.h"
#include "host/dialogs/StandardDialogs.h"
#include "host/library/HostLibraryServices.h"
#include "host/services/HostServices.h"
#include "objectmodel/Subtype.h"
#include "ui/ExportDefaults.h"
#include "ui/common/AlertBuilder.h"
#include "utility/library/ToolDefaultChecks.h"

#include <fmt/format.h>

#include <array>

namespace Utility {
namespace {

using ObjectModel::Subtype;
using ObjectModel::ToCode;

constexpr int MessageList = 31654;

/// In the order of the records, under the ids of the module's fixed default resources.
constexpr std::array<ExportDefaultsToQRS::ToolDefaults, 25> Tools{{
    {250, ToCode(Subtype::DuctRigidSegment), "Duct Rigid Segment Metric Defaults"},
    {251, ToCode(Subtype::DuctBend), "Duct Bend Fitting Metric Defaults"},
    {252, ToCode(Subtype::DuctTerminal), "Duct Flow Terminal Metric Defaults"},
    {253, ToCode(Subtype::DuctTee), "Duct Tee Junction Metric Defaults"},
    {254, ToCode(Subtype::DuctTransition), "Duct Transition Fitting Metric Defaults"},
    {255, ToCode(Subtype::FlowEquipment), "Flow Equipment Metric Defaults"},
    {256, ToCode(Subtype::DuctInlineDevice), "Duct In-line Flow Device Metric Defaults"},
    {257, ToCode(Subtype::DuctTakeOff), "Duct Take-off Junction Metric Defaults"},
    {258, ToCode(Subtype::DuctWye), "Duct Wye Junction Metric Defaults"},
    {259, ToCode(Subtype::DuctFitting), "Duct Fitting Metric Defaults"},
    {260, ToCode(Subtype::FlexibleDuct), "Flexible Duct Metric Defaults"},
    {261, ToCode(Subtype::PipeRigidSegment), "Pipe Rigid Segment Metric Defaults"},
    {262, ToCode(Subtype::PipeBend), "Pipe Bend Fitting Metric Defaults"},
    {263, ToCode(Subtype::PipeTerminal), "Pipe Flow Terminal Metric Defaults"},
    {264, ToCode(Subtype::PipeTee), "Pipe Tee Junction Metric Defaults"},
    {265, ToCode(Subtype::PipeWye), "Pipe Wye Junction Metric Defaults"},
    {266, ToCode(Subtype::PipeTransition), "Pipe Transition Fitting Metric Defaults"},
    {267, ToCode(Subtype::PipeTakeOff), "Pipe Take-off Junction Metric Defaults"},
    {268, ToCode(Subtype::PipeInlineDevice), "Pipe In-line Flow Device Metric Defaults"},
    {269, ToCode(Subtype::PipeFitting), "Pipe Fitting Metric Defaults"},
    {270, ToCode(Subtype::CableCarrierRigidSegment), "Cable Carrier Rigid Segment Metric Defaults"},
    {271, ToCode(Subtype::CableCarrierBend), "Cable Carrier Bend Fitting Metric Defaults"},
    {272, ToCode(Subtype::CableCarrierTee), "Cable Carrier Tee Junction Metric Defaults"},
    {273, ToCode(Subtype::CableCarrierTransition), "Cable Carrier Reducer Fitting Metric Defaults"},
    {274, ToCode(Subtype::CableCarrierFitting), "Cable Carrier Fitting Metric Defaults"},
}};

using BexelElem::SymbDefault;

std::string Quoted(std::string_view text)
{
    return fmt::format("\"{}\"\n", text);
}

std::string Number(int value)
{
    return Quoted(fmt::format("{}", value));
}

std::string Number(double value)
{
    return Quoted(fmt::format("{:.6f}", value));
}

struct RecordField {
    std::string_view name;
    std::string (*value)(const SymbDefault&);
};

/// The fields of a record, numbered from 1. The template reader knows them by position, so the unnamed
/// twentieth keeps its place.
constexpr std::array<RecordField, 21> Fields{{
    {"001_defObjName", [](const SymbDefault& d) { return Quoted(d.GetLibPartId().GetName()); }},
    {"002_Symb_layer", [](const SymbDefault& d) { return Number(d.GetLayer()); }},
    {"003_Symb_material", [](const SymbDefault& d) { return Number(d.GetMaterial()); }},
    {"004_Symb_info",
     [](const SymbDefault& d) { return fmt::format("\"{}\"\t\t\t\t/* MAX 15 CHAR*/\n", d.GetInfoString()); }},
    {"005_Symb_level", [](const SymbDefault& d) { return Number(d.GetLevel()); }},
    {"006_Symb_pen", [](const SymbDefault& d) { return Number(d.GetPen()); }},
    {"007_Symb_onePen(0/1)", [](const SymbDefault& d) { return Number(d.GetOnePen()); }},
    {"008_Symb_showAlways", [](const SymbDefault& d) { return Number(d.GetShowOnEachFloor()); }},
    {"009_Symb_showAbove", [](const SymbDefault& d) { return Number(d.GetShowAbove()); }},
    {"010_Symb_showBelow", [](const SymbDefault& d) { return Number(d.GetShowBelow()); }},
    {"011_Symb_gravityPar", [](const SymbDefault& d) { return Number(d.GetGravityPar()); }},
    {"012_Symb_contourPen", [](const SymbDefault& d) { return Number(d.GetContourPen()); }},
    {"013_Symb_fillPen", [](const SymbDefault& d) { return Number(d.GetSideFillPen()); }},
    {"014_Symb_bkgPen", [](const SymbDefault& d) { return Number(d.GetSideFillBGPen()); }},
    {"015_Symb_fill", [](const SymbDefault& d) { return Number(d.GetSideFill()); }},
    {"016_Symb_lineType", [](const SymbDefault& d) { return Number(d.GetLineType()); }},
    {"017_Symb_useLineType", [](const SymbDefault& d) { return Number(d.GetUseSymbLineType()); }},
    {"018_Symb_useMaterial", [](const SymbDefault& d) { return Number(d.GetUseSymbMaterial()); }},
    {"019_Symb_useSectAttrs", [](const SymbDefault& d) { return Number(d.GetUseSymbSectAttrs()); }},
    {"", [](const SymbDefault&) { return Number(0); }},
    {"021_Symb_IsAutoOnStoryVisibility",
     [](const SymbDefault& d) { return Number(d.IsAutoOnStoryVisibility()); }},
}};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view Header =
    "/*\n"
    "// *****************************************************************************\n"
    "// Element Defaults\n"
    "//\n"
    "// Fix resources\n"
    "//\n"
    "// [KT compatible]\n"
    "// *****************************************************************************\n"
    "*/\n"
    "\n"
    "\n"
    "\n"
    "/******************************************************\n"
    "*\n"
    "* Defaults\n"
    "*   Should be fix resource, because Plinthos template \n"
    "*   contains the correct defaults and cannot be deleted\n"
    "*   because they are necessary for tool registration\n"
    "*\n"
    "*******************************************************/\n";

constexpr std::string_view Trailer = "/* Written from the element tools' current defaults */\n\n";

bool Put(Ferro::OutputFile& file, std::string_view bytes)
{
    return file.Write(bytes) == NoError;
}

}  // namespace

bool ExportDefaultsToQRS::AskTargetFile()
{
    targetFile = PankoGetSaveFile(RSGetIndString(MessageList, Message::SaveDialogTitle),
                                  {.text = "Resource File", .extension = "qrs"});
    return targetFile.has_value();
}

bool ExportDefaultsToQRS::Export()
{
    if (!targetFile) {
        UI::AlertBuilder(UI::AlertButtons::OK)
            .SetTitle(UI::AlertTitle::Error)
            .LoadMessage(MessageList, Message::CannotOpen)
            .ShowError();
        return false;
    }
    for (const Topology::Domain domain :
         {Topology::Domain::Duct, Topology::Domain::Pipe, Topology::Domain::CableCarrier})
        if (!AreDomainToolDefaultsMEP(domain)) return Fail(Message::PartsMissing);

    Ferro::OutputFile file(*targetFile);
    if (file.Open() != NoError) return Fail(Message::CannotOpen);

    bool written = WriteHeader(file);
    for (const ToolDefaults& tool : Tools) written = written && WriteToolRecord(tool, file);
    written = written && WriteTrailer(file);
    // Closing writes out what the file still holds back, and may fail too.
    written = file.Close() == NoError && written;
    return written || Fail(Message::CannotWrite);
}

bool ExportDefaultsToQRS::Fail(Message reason)
{
    HostApi::Services().SignalFailure();
    UI::AlertBuilder(UI::AlertButtons::OK)
        .SetTitle(UI::AlertTitle::Error)
        .LoadMessage(MessageList, reason)
        .ShowError();
    return false;
}

bool ExportDefaultsToQRS::WriteHeader(Ferro::OutputFile& file)
{
    return Put(file, ByteOrderMark) && Put(file, Header);
}

std::string ExportDefaultsToQRS::FormatFieldLabel(int field)
{
    const std::string bracket = fmt::format("\n\t/* [{:>3}] ", field);
    return fmt::format("{}VarName  */ \"{}\"{}Value    */ ", bracket, Fields[field - 1].name, bracket);
}

bool ExportDefaultsToQRS::WriteToolRecord(const ToolDefaults& tool, Ferro::OutputFile& file)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    const std::optional<Elvo::Tool> hostTool = library.GetTool(tool.subtype);
    if (!hostTool) return false;
    const SymbDefault defaults = library.GetToolDefault(*hostTool);

    std::string record = fmt::format("\n'HXP0' {} \"{}\" {{\n", tool.resourceId, tool.name);
    for (int field = 1; field <= static_cast<int>(Fields.size()); ++field)
        record += FormatFieldLabel(field) + Fields[field - 1].value(defaults);
    record += "}\n";
    return Put(file, record);
}

bool ExportDefaultsToQRS::WriteTrailer(Ferro::OutputFile& file)
{
    return Put(file, Trailer);
}

}  // namespace Utility

namespace UI {

void RunExportDefaults()
{
    Utility::ExportDefaultsToQRS exporter;
    if (exporter.AskTargetFile()) exporter.Export();
}

}  // namespace UI
