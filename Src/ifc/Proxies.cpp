// A proxy has no library part behind it, only a kind, a 3D script and ports. Each gets a part of its own.

#include "customcontent/LumoCreator.h"
#include "customcontent/LumoCreatorGlobals.h"
#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/library/SymbolFile.h"
#include "host/services/HostServices.h"
#include "ifc/IFCImporter.h"
#include "ifc/ImportedElement.h"
#include "ifc/RecordValues.h"
#include "objectmodel/parameters/ParamAccess.h"
#include "objectmodel/parameters/ParamNames.h"
#include "topology/PortColumns.h"
#include "topology/PortSize.h"
#include "utility/library/BaseLibraryPartIds.h"

#include <algorithm>
#include <array>

namespace IFC {
namespace {

using namespace CustomContent;
using ObjectModel::MEPObject;
using Topology::Domain;

/// In the order of `RuleType`.
constexpr std::array<std::string_view, Utility::CustomKindCount> KindNames{"Duct Fitting",
                                                                           "Pipe Fitting",
                                                                           "Duct Flow Terminal",
                                                                           "Pipe Flow Terminal",
                                                                           "Duct Inline Flow Device",
                                                                           "Pipe Inline Flow Device",
                                                                           "Flow Equipment"};

/// Judged by the directions as the part will have them, of unit length.
bool AreInLine(const IFCMEPPort& a, const IFCMEPPort& b)
{
    using Kelvra::Tolerance;
    const Kelvra::Vector3 span = Kelvra::ToPoint(b.position) - Kelvra::ToPoint(a.position);
    const Kelvra::Vector3 outward = Kelvra::ToVector(a.direction).Normalized();
    return span.GetLength() > Tolerance && (span.Normalized() + outward).IsNotLongerThan(Tolerance) &&
           (outward + Kelvra::ToVector(b.direction).Normalized()).IsNotLongerThan(Tolerance);
}

/// A kind that the ports do not suit becomes flow equipment. Nothing when a port is of no known class.
std::optional<RuleType> FitKindToPorts(const IFCMEPElement& record, RuleType kind)
{
    std::optional<Domain> shared;
    for (const IFCMEPPort& port : record.ports) {
        const std::optional<PortIdentity> identity = IdentifyPort(port);
        if (!identity) return std::nullopt;
        const Domain domain = Topology::DomainIndexToCode(identity->connectorClass);
        shared = shared.value_or(domain) == domain ? domain : Domain::None;
    }
    const PortArrangement ports{shared.value_or(Domain::None), record.ports.size(),
                                record.ports.size() == 2 && AreInLine(record.ports[0], record.ports[1])};
    return ports.Suits(kind) ? kind : RuleType::FlowEquipment;
}

const Librix::LibPart* FindAvailablePart(const VM::UnID& id)
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    const Librix::LibPart* part = library ? library->SearchSymbolByUnID(id) : nullptr;
    return part && part->isAvailable ? part : nullptr;
}

/// Makes the file a placeable child of the base part, with that part's parameters.
ErrorCode DeriveFrom(Partfil::SymbolFile& file, const Librix::LibPart& base)
{
    std::optional<Librix::AncestryInfo> ancestry =
        HostApi::Services().GetLibrarySet()->GetSymbolAncestryInfo(base);
    const std::optional<Lumo::ParameterBlock> parameters =
        HostApi::LibraryServices().GetLibPartParameters(base.id);
    if (file.GetStatus() != NoError || !ancestry || !parameters) return ErrBadData;

    ancestry->ancestors.push_back(base.id.GetUnId());
    ancestry->isTemplate = false;
    file.SetAncestry(*ancestry);
    file.SetPlaceable(true);
    return file.SetParameters(*parameters);
}

/// Null when the part did not reach the library.
const Librix::LibPart* SaveToLibrary(const Partfil::SymbolFile& file, const Ferro::Location& location)
{
    FerroUtil::ScratchFile scratch(location);
    if (scratch.GetStatus() != NoError || file.Write(scratch) != NoError ||
        scratch.MakePermanent() != NoError)
        return nullptr;
    Librix::AddFileToLibrary(location);
    return FindAvailablePart(file.GetOwnUnID());
}

/// True when a port that is not round would lean both ways. The shape is read from the part as the generator
/// made it, since a port whose record gives none takes the shape of the rules.
bool HasLeaningProfiledPort(const Partfil::SymbolFile& file, const IFCMEPElement& record,
                            const std::vector<int>& indices)
{
    const std::optional<std::string_view> data = file.GetSectionDataRef(Partfil::Section::Parameters);
    Partfil::ParameterSection section;
    if (!data || SplitSyParHandle(*data, section) != NoError) return true;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto shape = static_cast<Topology::Shape>(
            ObjectModel::GetIntArrayParam(section.variables, ObjectModel::Param::NumConnectionData,
                                          Topology::RowOfPort(indices[i]), Topology::PortColumn::Shape));
        const std::optional<Topology::PortAxes> axes = SquareAxesOf(record.ports[i]);
        if (!axes || (Topology::IsProfiled(shape) && axes->IsTilted())) return true;
    }
    return false;
}

bool RegisterPorts(MEPObject& object, const IFCMEPElement& record, const std::vector<int>& indices,
                   PortTable& table)
{
    if (object.GetPortCount() != std::ssize(indices)) return false;
    for (std::size_t i = 0; i < indices.size(); ++i)
        table.emplace(record.ports[i].globalId, object.GetPort(indices[i]));
    return true;
}

}  // namespace

ErrorCode IFCImporter::ConvertProxy(const IFCMEPElement& record, Conversion& result)
{
    const IFCParameter* type = GetParameter(record.parameters, "MEP_Proxy.Type");
    if (!type) return ErrBadData;
    reportDue = true;

    const auto name = std::ranges::find(KindNames, type->textValue);
    const IFCParameter* script = GetParameter(record.parameters, "MEP_Proxy.3DScript");
    if (name == KindNames.end() || !script || !IsUsable(record.location)) return ErrBadData;

    const std::optional<RuleType> kind =
        FitKindToPorts(record, static_cast<RuleType>(name - KindNames.begin()));
    return kind ? CreateLibraryPart(record, *kind, script->textValue, result) : ErrBadData;
}

/// The part's ports and script are in project axes about the record's location, so the element gets no frame.
ErrorCode IFCImporter::CreateLibraryPart(const IFCMEPElement& record, RuleType kind,
                                         const std::string& script, Conversion& result) const
{
    const Librix::LibPart* base =
        FindAvailablePart(Utility::CustomKindBasePartIds()[static_cast<std::size_t>(kind)]);
    Ferro::Location location;
    if (!base || MakeNewPartLocation(base->id.GetName(), location) != NoError) return ErrBadData;

    LumoCreatorGlobals globals;
    std::vector<int> portIndices;
    if (importedPorts.ReadPortsIntoGlobals(record, globals, portIndices) != NoError) return ErrBadData;

    Partfil::SymbolFile file;
    if (const ErrorCode error = DeriveFrom(file, *base)) return error;
    if (const ErrorCode error =
            LumoCreatorScriptCommand(Partfil::Section::Script3D, script).Execute({file}, globals))
        return error;
    if (LumoCreator::Instance().Apply(file, RuleGroup::IFCImport, kind, globals) != NoError ||
        HasLeaningProfiledPort(file, record, portIndices))
        return ErrBadData;

    ImportedElement element(MEPObject::CreateFromLibPart(SaveToLibrary(file, location)));
    if (!element.Get()) return ErrBadData;
    element.PlaceLike(record);
    element.Get()->Regenerate();
    if (!element.Get()->HasNoVerticalProfiledPort() ||
        !RegisterPorts(*element.Get(), record, portIndices, result.ports))
        return ErrBadData;
    result.object = element.AddToProject();
    return NoError;
}

}  // namespace IFC
