// An imported object that names a part of the MEP library becomes an element of that part.

#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "ifc/IFCImporter.h"
#include "ifc/ImportedElement.h"
#include "ifc/RecordValues.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"

#include <algorithm>
#include <utility>

namespace IFC {
namespace {

using namespace ObjectModel;

// How the names of the parameters end that identify an object
constexpr std::string_view NameSuffix = "LumoObjectName";
constexpr std::string_view GuidSuffix = "LumoObjectGUID";
constexpr std::string_view AdapterSuffix = "Adapter";

/// No part of the library: an adapter is made of the pipe tool's default part.
constexpr std::string_view AdapterPartName = "MEP Adapter";

// Folds only the letters a to z. The length is compared first because the subtraction would wrap
// round for a name shorter than the suffix.
bool EndsInAnyCaseWith(std::string_view name, std::string_view suffix)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return name.size() >= suffix.size() &&
           std::ranges::equal(name.substr(name.size() - suffix.size()), suffix, {}, upper, upper);
}

/// The parameters of the group, under the names that the library part gives them.
std::vector<IFCParameter> CollectGroupParameters(const IFCMEPElement& record, std::string_view prefix)
{
    std::vector<IFCParameter> group;
    for (const IFCParameter& parameter : record.parameters) {
        std::string_view name = parameter.name;
        // For the prefix "Bend", "Bend.Radius" becomes "Radius", while a name without a dot is
        // left out.
        if (!name.starts_with(prefix) || name.find('.') == name.npos) continue;
        name.remove_prefix(prefix.size());
        while (name.starts_with('.')) name.remove_prefix(1);
        // These say which part the object is and are no parameters of the part itself.
        if (name == NameSuffix || name == GuidSuffix || name == AdapterSuffix) continue;
        // `name` views the record's string and not the copy's, so the assignment does not read
        // what it overwrites.
        group.emplace_back(parameter).name = name;
    }
    return group;
}

ErrorCode ApplyGroupParameters(const IFCMEPElement& record, std::string_view prefix, MEPObject& object)
{
    // Every name starts with an empty prefix, so parameters of all groups would be taken.
    if (prefix.empty()) return ErrBadData;

    Params params = object.GetAddParHandle();
    for (const IFCParameter& parameter : CollectGroupParameters(record, prefix)) {
        // The part decides what is taken: a name it does not know is skipped without failure, and
        // its own type, not the record's, chooses between the text, integer and real value.
        const std::optional<Lumo::VarInfo> info = GetParamType(params, parameter.name);
        // The count of the ports belongs to the ports that the object has.
        if (!info || info->isArray || parameter.name == Param::NumberConnections) continue;

        if (info->type == Lumo::VarType::String)
            SetStringParam(params, parameter.name, parameter.textValue);
        else if (LumoIsIntType(info->type))
            SetIntParam(params, parameter.name, parameter.intValue);
        else if (IsUsable(parameter.realValue))
            SetNumParam(params, parameter.name, parameter.realValue);
        else
            return ErrBadData;
    }
    object.SetAddParHandle(std::move(params));
    return NoError;
}

/// An adapter is as long as its two connectors, and has a different joint at each end.
void ShapeAdapter(RigidSegment& adapter)
{
    // Relies on ReadPorts having written the connector lengths: 0.03 and 0.05 make an adapter of
    // 0.08.
    if (adapter.GetPortCount() != EndPortCount) return;
    adapter.SetStraightLength(adapter.GetPort(0)->GetLength() + adapter.GetPort(1)->GetLength());
    adapter.SetSameConnection(false);
    if (adapter.SupportsInsulation()) adapter.SetInsulationShown(false);
}

/// The base parts are only there to be derived from, and have no ports or body to place.
bool IsOfPlaceablePart(const MEPObject& object)
{
    // Without a library set, or with a part that is not found in it, the object counts as not
    // placeable.
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    const Librix::LibPart* part =
        library ? library->GetLibPart(object.GetConstSymbol()->GetLibPartId()) : nullptr;
    return part && part->isPlaceable;
}

}  // namespace

// A record that names no part is no error here and goes on as a proxy.
ErrorCode IFCImporter::ConvertObject(const IFCMEPElement& record, Conversion& result)
{
    std::optional<PartIdentity> identity;
    if (const ErrorCode error = IdentifyObject(record, identity)) return error;
    return identity ? ConvertLibraryPartObject(record, *identity, result) : ConvertProxy(record, result);
}

ErrorCode IFCImporter::IdentifyObject(const IFCMEPElement& record, std::optional<PartIdentity>& identity)
{
    bool nameSeen = false;
    bool guidSeen = false;
    for (const IFCParameter& parameter : record.parameters) {
        const bool isName = EndsInAnyCaseWith(parameter.name, NameSuffix);
        const bool isGuid = EndsInAnyCaseWith(parameter.name, GuidSuffix);
        // A second name or a second GUID makes the record ambiguous. The exchange marks the first
        // as seen and lets it pass.
        if ((isName && std::exchange(nameSeen, true)) || (isGuid && std::exchange(guidSeen, true)))
            return ErrBadData;

        // Makes the identity on first use. The prefix comes from whichever identifying parameter
        // was taken last, so a GUID after a name also replaces the group.
        const auto identifiedBy = [&](std::string_view suffix) -> PartIdentity& {
            reportDue = true;
            if (!identity) identity = PartIdentity();
            identity->prefix = GroupOfName(parameter.name, suffix.size());
            return *identity;
        };
        if (isGuid) {
            // The GUID wins in either order: a name read earlier is cleared here, and a later one
            // is kept out by `guidSeen`.
            identifiedBy(GuidSuffix).guid = VM::Guid(parameter.textValue);
            identity->name.clear();
        } else if (isName && !guidSeen) {
            identifiedBy(NameSuffix).name = parameter.textValue;
        } else if (EndsInAnyCaseWith(parameter.name, AdapterSuffix)) {
            // The presence of the parameter is enough; its value is not read.
            identifiedBy(AdapterSuffix).isAdapter = true;
        }
    }
    // Has to wait for the end of the loop, as a GUID may still clear the name.
    if (identity && identity->name == AdapterPartName) identity->isAdapter = true;
    return NoError;
}

ErrorCode IFCImporter::ConvertLibraryPartObject(const IFCMEPElement& record, const PartIdentity& identity,
                                                Conversion& result)
{
    // Checked before anything is created, so a record without a usable place costs no element.
    const std::optional<PositionFrame> frame = GetFrameOf(record);
    if (!frame || !IsUsable(record.location)) return ErrBadData;

    // Deletes the element on each early return below, until AddToProject takes it out.
    ImportedElement element(CreateObject(identity));
    if (!element.Get() || !IsOfPlaceablePart(*element.Get())) return ErrBadData;
    element.PlaceLike(record);
    element.Get()->SetPositionFrame(*frame);
    // A failure can leave ports in `result.ports` that were entered before it.
    if (const ErrorCode error = ApplyRecord(record, identity, element.Get(), result.ports)) return error;

    result.object = element.AddToProject();
    // Noted only once the element is in the project, so refused adapters do not reach the end of
    // the import.
    if (identity.isAdapter) tables.adapters.push_back(result.object);
    return NoError;
}

MEPObjectRef IFCImporter::CreateObject(const PartIdentity& identity) const
{
    // An adapter with a GUID is made from that part; the pipe tool's default serves only adapters
    // without one.
    if (!identity.guid.IsNull()) return MEPObject::CreateFromLibPartUnID({.main = identity.guid});
    return MEPObject::CreateFromLibPartName(identity.isAdapter ? pipeDefaultPartName : identity.name);
}

ErrorCode IFCImporter::ApplyRecord(const IFCMEPElement& record, const PartIdentity& identity,
                                   const MEPObjectRef& object, PortTable& table) const
{
    object->SetProgramFlag();
    // The defaults come first, for ReadPorts would otherwise have its flanged joints overwritten.
    importedPorts.SetDefaultConnectionTypes(*object);
    if (const ErrorCode error = importedPorts.ReadPorts(record, *object, table)) return error;
    if (const ErrorCode error = ApplyGroupParameters(record, identity.prefix, *object)) return error;

    if (const auto straight = RigidSegment::CastFrom(object)) {
        if (identity.isAdapter) ShapeAdapter(*straight);
        // Comes after ShapeAdapter, so that an adapter is judged by the length just given to it.
        // Zero is allowed.
        if (straight->GetStraightLength() < 0.0) return ErrBadData;
    }
    // Must precede the checks, which judge what the part has made of the imported values.
    object->Regenerate();
    // A take-off is judged once it is seated, for its seat turns it round.
    const bool isHeld = TakeOff::CastFrom(object) ? HasFiniteParameters(*object) : IsHeldByTheModel(*object);
    return isHeld ? NoError : ErrBadData;
}

}  // namespace IFC
