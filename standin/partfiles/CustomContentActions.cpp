// The host's side of custom content: placing connection markers, and saving the selection as a library part.

#include "host/library/SymbolFile.h"
#include "host/services/MEPCallbackInterface.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/PlainObjects.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Stories.h"
#include "standin/elements/Toolbox.h"
#include "standin/elements/UserSettings.h"
#include "standin/elements/parameters/Parameters.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Switches.h"
#include "standin/library/PartLibrary.h"
#include "standin/library/PartParameters.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"
#include "standin/solids/Boxes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <vector>

namespace Standin {
namespace {

using BexelElem::SymbDefault;

/// In the order in which the module lists the kinds.
constexpr std::array<std::string_view, 7> KindWords{"duct-fitting",  "pipe-fitting", "duct-terminal",
                                                    "pipe-terminal", "duct-in-line", "pipe-in-line",
                                                    "equipment"};

void TakeDomainDefaults(Lumo::ParameterBlock& block, PartDomain domain)
{
    const DomainDefaults& defaults = DomainDefaults::Of(domain);
    PartDeclaration marker(block);
    marker.SetSection(0, defaults.section);
    marker.SetPortValue(0, PortColumn::Domain, static_cast<int>(domain));
    marker.SetPortValue(0, PortColumn::WallThickness, defaults.wallThickness);
    marker.SetPortValue(0, PortColumn::ConnectorSize, defaults.connectorSize);
    marker.SetPortValue(0, PortColumn::ConnectorWidth, defaults.connectorWidth);
    SetText(block, Parameter::PortTexts, defaults.connectionType, {1, PortTextColumn::ConnectionType});
}

/// The marker's width stays level; a vertical marker has it along y.
SymbDefault MakeMarker(PartDomain domain, Coord3 direction)
{
    SymbDefault settings = Toolbox::Get().GetToolDefault(Toolbox::ObjectTool);
    const Part& part = RequirePart("Connection Marker");
    ChoosePart(settings, part);

    Lumo::ParameterBlock block = settings.GetAddPar();
    if (domain != PartDomain::Duct) TakeDomainDefaults(block, domain);
    const Coord3 across = Cross(Coord3{0, 0, 1}, direction);
    PartEditor marker(block, {});
    marker.SetVector(Parameter::Frame, 2, 1, direction);
    marker.SetVector(Parameter::Frame, 3, 1, Length(across) > 0.0 ? Unit(across) : Coord3{0, 1, 0});
    part.Regenerate(block);
    settings.SetAddPar(std::move(block));
    return settings;
}

/// Takes the next two words as the arguments of a `default` action.
void ApplyNextSetting(SymbDefault& settings, Action& action)
{
    std::ostringstream line;
    line << action.GetName() << ' ' << std::quoted(action.Word());
    line << ' ' << std::quoted(action.Word());
    Action setting = Action::Parse(line.str(), action.GetLine()).value();
    ApplySetting(settings, setting);
}

void PlaceMarker(Action& action)
{
    const auto domain = static_cast<PartDomain>(action.Choice({"duct", "pipe", "tray"}) + 1);
    const Coord3 port = ReadPoint(action);
    const Coord3 direction{action.Number(), action.Number(), action.Number()};
    if (!std::isnormal(Length(direction))) action.Fail("the direction must have a length");

    SymbDefault settings = MakeMarker(domain, Unit(direction));
    while (action.HasMore()) ApplyNextSetting(settings, action);

    const double length = PartParameters(settings.GetAddPar(), {}).PortValue(0, PortColumn::Length);
    const Coord3 root = port - length * Unit(direction);
    settings.SetAngle(0.0);
    settings.SetReflected(false);
    settings.SetOffset({});
    settings.SetLevel(root.z - ModelDatabase::Get().GetFloorLevel(GetCurrentStory()));
    PlacePlainObject(settings, {root.x, root.y});
}

std::vector<TargetKind> AskForKinds()
{
    Module& module = Module::Get();
    std::vector<TargetKind> kinds;
    module.Call([&] { kinds = module.RequireCallbacks().ListTargetKinds(Selection::Get()); });
    if (kinds.size() != KindWords.size()) throw ScriptError("the module offers no kinds of custom content");
    return kinds;
}

std::string NameEnabledKinds(const std::vector<TargetKind>& kinds)
{
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].enabled) words.push_back(KindWords[i]);
    return fmt::format("the selection can become {}", fmt::join(words, ", "));
}

void ShowKinds(Action&)
{
    RunState<Transcript>().Print(NameEnabledKinds(AskForKinds()));
}

const Part& ReadBasePart(Action& action)
{
    const std::string word = action.Word();
    const std::vector<TargetKind> kinds = AskForKinds();
    const std::size_t index = std::ranges::find(KindWords, word) - KindWords.begin();
    const bool enabled = index < kinds.size() && kinds[index].enabled;
    const Part* base = enabled ? PartLibrary::Get().FindById(kinds[index].basePart) : nullptr;
    if (!base) action.Fail(fmt::format("\"{}\" is not offered; {}", word, NameEnabledKinds(kinds)));
    return *base;
}

Ferro::Location ReadNewPartLocation(Action& action)
{
    const std::string name = action.Word();
    if (PartLibrary::Get().FindByName(name))
        action.Fail(fmt::format("the library has a \"{}\" already", name));

    Ferro::Location location = RunState<Switches>().partFolder;
    if (location.empty()) action.Fail("there is no folder for new parts; name one with `part-folder`");
    if (name.empty() || Ferro::AppendToLocal(location, name + std::string(Partfil::FileExtension)) != NoError)
        action.Fail("the name must not be empty or hold a path separator");
    return location;
}

/// Each selected element becomes its box, in the 3D script and in the plan drawing.
Partfil::SymbolFile MakePartOfSelection(const Part& base, Coord3 origin)
{
    std::string script(Partfil::ByteOrderMark);
    std::string drawing;
    for (const auto& element : Selection::Get().GetElements()) {
        const Box3 box = element->GetBox3D();
        if (IsEmpty(box)) continue;
        const Coord3 low = LowCorner(box) - origin;
        const Coord3 high = HighCorner(box) - origin;
        script += fmt::format("box {} {} {} {} {} {}\n", low.x, low.y, low.z, high.x, high.y, high.z);
        drawing += fmt::format("rectangle {} {} {} {}\n", low.x, low.y, high.x, high.y);
    }

    Librix::AncestryInfo ancestry;
    for (const Part* ancestor : PartLibrary::Get().GetAncestry(base))
        ancestry.ancestors.push_back(ancestor->GetId());
    ancestry.ancestors.push_back(base.GetId());

    Partfil::SymbolFile file;
    file.SetAncestry(ancestry);
    file.SetParameters(base.GetDefaultParameters());
    file.SetSectionDataRef(Partfil::Section::Script3D, std::move(script));
    file.SetSectionDataRef(Partfil::Section::Drawing2D, std::move(drawing));
    file.SetPlaceable(true);
    return file;
}

void RequireModuleSuccess(const std::function<ErrorCode(MEPCallbackInterface&)>& call)
{
    Module& module = Module::Get();
    ErrorCode answer = NoError;
    module.Call([&] { answer = call(module.RequireCallbacks()); });
    if (answer != NoError) throw ScriptError(fmt::format("the module could not make the part: {}", answer));
}

void SaveCustomContent(Action& action)
{
    if (Selection::Get().GetElements().empty()) action.Fail("nothing is selected; `select` elements first");
    const Ferro::Location location = ReadNewPartLocation(action);
    const Part& base = ReadBasePart(action);
    const Coord3 origin = ReadPoint(action);

    RequireModuleSuccess([&](MEPCallbackInterface& module) {
        return module.SelectTargetKind(Selection::Get(), base.GetId());
    });
    Partfil::SymbolFile file = MakePartOfSelection(base, origin);
    RequireModuleSuccess([&](MEPCallbackInterface& module) { return module.WriteLibraryPart(file, origin); });

    FerroUtil::ScratchFile scratch(location);
    if (file.Write(scratch) || scratch.MakePermanent() || Librix::AddFileToLibrary(location))
        throw ScriptError(fmt::format("cannot save the part as \"{}\"", location.string()));
    RunState<Transcript>().Print(fmt::format("saved the part {}", location.string()));
}

void SetPartFolder(Action& action)
{
    RunState<Switches>().partFolder = action.Accept("none") ? std::string() : action.Word();
}

const Actions actions{
    {"marker", "duct|pipe|tray X Y Z DX DY DZ [SETTING VALUE]...", &PlaceMarker},
    {"custom-kinds", "", &ShowKinds},
    {"custom-content", "NAME KIND X Y Z", &SaveCustomContent},
    {"part-folder", "FOLDER|none", &SetPartFolder},
};

}  // namespace
}  // namespace Standin
