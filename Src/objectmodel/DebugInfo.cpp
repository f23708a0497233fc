/*
 * Builds the text from the element downwards: symbol, parameters, MEP object, then ports. One
 * helper writes the entry for a database object and adds the owner in shared projects. Missing
 * parameters or a missing MEP object get a remark instead, and in the latter case the text ends
 * there.
 */
#include "objectmodel/DebugInfo.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"

namespace ObjectModel {

namespace {

// Ordered, because the code compares levels with >= so that a higher level includes the lower
// ones.
enum DetailLevel { Names = 1, Ids = 2, Parameters = 3 };
enum SpecialOwner : std::int16_t { Nobody = 0, DeletedOnServer = -1, CurrentUserAfterReceive = -2 };

std::string DescribeOwner(std::int16_t owner)
{
    const HostServices& host = HostApi::Services();
    // The special codes are sorted out first, so that none of them is looked up as a user number.
    switch (owner) {
    case Nobody: return "Not Owned";
    case DeletedOnServer: return "Deleted on Server";
    case CurrentUserAfterReceive:
        return "Owner User: " + host.GetUserName(host.GetCurrentUser()) + " (after Receive)";
    default: return "Owner User: " + host.GetUserName(owner);
    }
}

std::string DumpObjectOwnerInfo(int detailLevel, const Ledra::Object& object, const std::string& name)
{
    std::string line = '\r' + name;
    if (detailLevel >= Ids) line += ": {" + object.GetRef().GetId().ToString() + '}';
    if (Kelvra::IsSharedProject()) {
        // In a shared project level 1 gives one line, "Port #1: Not Owned"; from level 2 the owner
        // moves to a tabbed line below the id.
        line += detailLevel >= Ids ? "\r\t" : ": ";
        line += DescribeOwner(static_cast<std::int16_t>(object.GetOwnerUser()));
    }
    return line;
}

}  // namespace

std::string DumpSymbolDebugInfo(int detailLevel, const Ledra::ConstRef<BexelElem::Symb>& symbol)
{
    if (!symbol || detailLevel < Names || detailLevel > Parameters) return {};

    std::string text = DumpObjectOwnerInfo(detailLevel, *symbol, "Symb");
    if (detailLevel == Parameters) {
        // The element is the database object that holds the parameters.
        const bool hasParams = GetParamCount(*symbol->GetAddParPtr()) > 0;
        text += hasParams ? DumpObjectOwnerInfo(detailLevel, *symbol, "AddPar") : "\rNo AddPar";
    }

    const ConstMEPObjectRef object = MEPObjectOfSymbol(symbol, /*extendedOnly=*/false);
    if (!object) return text + "\rNo MEP Structure";
    text += DumpObjectOwnerInfo(detailLevel, *object, "MEP Object");
    for (const Topology::ConstPortRef& port : object->GetConstPorts())
        text += DumpObjectOwnerInfo(detailLevel, *port, "Port #" + std::to_string(port->GetIndex() + 1));
    return text;
}

}  // namespace ObjectModel
