/*
 * Takes the host's function table and hands back the module's four entry points, wrapped so that
 * they return ErrNotInitialised while there is no table.
 */
#include "addon/EntryPoints.h"
#include "host/HostApi.h"
#include "host/services/FunctionTable.h"

namespace {

// EntryPoint is a template argument, so each instantiation is a plain function whose address fits
// the table; the cast lets an AddOnKind travel as an ErrorCode.
template <auto EntryPoint, class... Arguments>
ErrorCode WhenInitialised(Arguments&... arguments)
{
    return HostApi::HasFunctionTable() ? static_cast<ErrorCode>(EntryPoint(arguments...)) : ErrNotInitialised;
}

}  // namespace

ErrorCode SetImportedFuncAddrs(const HostFunctionTable* table)
{
    HostApi::SetFunctionTable(table);
    return NoError;
}

ErrorCode GetExportedFuncAddrs(AddOnEntryPoints* entryPoints)
{
    if (!entryPoints) return ErrBadData;
    *entryPoints = {
        AddOnInterfaceVersion,
        &WhenInitialised<&AddOn::ReportAddOnIdentity, AddOnIdentityRecord>,
        &WhenInitialised<&AddOn::DeclareAddOnFeatures>,
        &WhenInitialised<&AddOn::StartAddOn>,
        &WhenInitialised<&AddOn::ReleaseAddOn>,
    };
    return NoError;
}
