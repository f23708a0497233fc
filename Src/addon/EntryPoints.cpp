/*
 * Carries out the host's load and unload calls: it identifies the module and tests the host,
 * declares what the module offers, installs the handlers behind those declarations, and releases
 * it all again. Declaring and installing walk the same menu, tool and service tables, so an entry
 * added to a table is taken up by both steps under the same code and version. Registration results
 * are gathered with a bitwise or, which keeps an earlier failure through later successes; the
 * combined value may match no single error code, so compare it with NoError.
 */
#include "addon/EntryPoints.h"

#include "addon/ElementTools.h"
#include "addon/ExtendedSymbolInterface.h"
#include "addon/MenuCommands.h"
#include "addon/ModuleStart.h"
#include "addon/ServiceHandlers.h"
#include "addon/SubtypeElementHandler.h"
#include "editing/TactoPaletteActions.h"
#include "geometry/HostCoords.h"
#include "geometry/events/AddOnEventNotifier.h"
#include "host/HostApi.h"
#include "host/core/FourCC.h"
#include "host/core/Resources.h"
#include "host/services/HostServiceRoot.h"
#include "routing/palette/RoutingPalette.h"
#include "ui/common/AlertBuilder.h"
#include "utility/library/BaseLibraryPartIds.h"

#include <fmt/printf.h>

#include <array>
#include <string>

namespace AddOn {
namespace {

// Compared for equality, so host versions 22 and 24 are both refused.
constexpr int RequiredHostVersion = 23;
const VersionInfo ModuleVersion{1, "INT", "FULL"};

// The enum values here and below are positions in their string list and have to follow the order
// of the resource.
constexpr int IdentityList = 32000;
enum class IdentityText { Name = 1, Description = 2 };

constexpr int VersionList = 32001;
enum class VersionText { Format = 1 };

constexpr int IncompatibleHostList = 32002;
enum class IncompatibleHostText { Title = 1, Message = 2, Note = 3 };

struct Service {
    std::uint32_t code;
    int version;
    ServiceHandler handler;
};

constexpr std::array<Service, 7> Services{{
    {VM::FourCC("IMIB"), 1, &BeginImportService},
    {VM::FourCC("IMIE"), 1, &EndImportService},
    {VM::FourCC("IMCE"), 1, &ConvertElementService},
    {VM::FourCC("IMCL"), 1, &ConnectPortsService},
    {VM::FourCC("GNFL"), 12345, &CountShowFlagsService},
    {VM::FourCC("PFLG"), 12345, &ResetShowFlagsService},
    {VM::FourCC("AMUS"), 1, &SystemUsageService},
}};

// The format text receives build number, language code and product type in this order, for this
// module 1, INT and FULL; its placeholders have to match in number and type.
std::string FormatVersionString(const VersionInfo& version)
{
    return fmt::sprintf(RSGetIndString(VersionList, VersionText::Format), version.buildNumber,
                        version.languageCode, version.productType);
}

// A missing service root counts as incompatible, and the null test has to stay first because the
// version is read through that pointer.
bool IsHostCompatible()
{
    const HostServiceRoot* root = HostApi::GetServiceRoot();
    return root && root->GetVersion() == RequiredHostVersion &&
           HostApi::IsServiceSupported(SupportAddOnIdentifier, VM::FourCC("MEPS"), 1) == NoError;
}

void ShowIncompatibleHostAlert(const VersionInfo& hostVersion)
{
    const auto text = [](IncompatibleHostText item) { return RSGetIndString(IncompatibleHostList, item); };
    // The host's version fills the first placeholder and the module's own the second.
    const std::string message =
        fmt::sprintf(text(IncompatibleHostText::Message), FormatVersionString(hostVersion),
                     FormatVersionString(ModuleVersion));
    UI::AlertBuilder(UI::AlertButtons::OK)
        .SetTitle(text(IncompatibleHostText::Title))
        .SetMessageText(message + '\n' + text(IncompatibleHostText::Note))
        .ShowWarning();
}

// Filled by position, so the order here must follow the fields of ElementSubtypeRecord. The tool's
// kind shrinks to a flag that is true for Device.
ElementSubtypeRecord MakeSubtypeRecord(const ElementTool& tool)
{
    return {ToCode(tool.subtype), tool.hostNumber,       tool.kind == ElementTool::Kind::Device,
            tool.nameListId,      tool.iconId,           tool.selectedIconId,
            tool.defaultRecordId, SupportAddOnIdentifier};
}

ErrorCode InstallToolHandlers()
{
    ErrorCode result = NoError;
    for (const ElementTool& tool : GetElementTools()) {
        // Captures the table entry by reference, so the entries behind GetElementTools have to
        // outlive the installed handler.
        const auto place = [&tool](const VM::Coord3& point) {
            SubtypeElementHandler(Kelvra::ToPoint(point), tool.subtype, tool.undoName);
        };
        result |= HostApi::InstallSubtypeHandler(ToCode(tool.subtype), place);
    }
    return result;
}

}  // namespace

AddOnKind ReportAddOnIdentity(AddOnIdentityRecord& record)
{
    // Leaves without an alert and before name and description are written; an incompatible host,
    // by contrast, still gets both texts.
    if (record.reserved != 0) return AddOnKind::Unusable;

    record.name = RSGetIndString(IdentityList, IdentityText::Name);
    record.description = fmt::sprintf(RSGetIndString(IdentityList, IdentityText::Description),
                                      FormatVersionString(ModuleVersion));
    if (IsHostCompatible()) return AddOnKind::Normal;

    ShowIncompatibleHostAlert(record.hostVersion);
    return AddOnKind::Unusable;
}

ErrorCode DeclareAddOnFeatures()
{
    ErrorCode result = NoError;
    for (const MenuCommand& menu : GetOfferedMenuCommands())
        result |= HostApi::RegisterMenu(menu.listId, menu.promptListId);
    for (const ElementTool& tool : GetElementTools())
        result |= HostApi::RegisterElementSubtype(MakeSubtypeRecord(tool));
    for (const ElementTool& tool : GetElementTools())
        result |= HostApi::DeclareExtendedSubtype(ToCode(tool.subtype));
    HostApi::FinishRegistration();
    // The results of these registrations do not enter the returned code.
    for (const Service& service : Services) HostApi::RegisterSupportedService(service.code, service.version);
    return result;
}

ErrorCode StartAddOn()
{
    ErrorCode result = NoError;
    for (const MenuCommand& menu : GetOfferedMenuCommands())
        result |= HostApi::InstallMenuHandler(menu.listId, &MenuCommandHandler);
    result |= InstallToolHandlers();
    for (const ElementTool& tool : GetElementTools())
        result |= HostApi::InstallElementHooks(ToCode(tool.subtype), ExtendedSymbolInterface::Instance());
    InitializeModule();
    result |= Utility::LoadBaseLibraryPartIds();
    for (const HostEventMask events : {AllHostEvents, MaskOf(HostEvent::WindowChanged)})
        result |= HostApi::InstallNotificationHandler(events, &Kelvra::AddOnEventNotifier::HostEventCallback);
    for (const Service& service : Services)
        result |= HostApi::InstallServiceHandler(service.code, service.version, service.handler);

    // Comes last, so that observers are told after module initialisation and after the handlers,
    // hooks and services have been handed to the host.
    Kelvra::AddOnEventNotifier::Get().Broadcast(&Kelvra::IAddOnEventObserver::OnAddOnStarted);
    return result;
}

// The palette actions and the routing palette go before ShutdownModule, while the module is still
// initialised.
ErrorCode ReleaseAddOn()
{
    Editing::ClearTactoPaletteActions();
    Routing::RoutingPalette::Destroy();
    ShutdownModule();
    return NoError;
}

}  // namespace AddOn
