#pragma once

#include "host/services/AddOnRecords.h"
#include "host/services/HostRequests.h"
#include "host/services/HostTypes.h"

#include <cstdint>

class APIExtendedSymbolInterface;
class ElementTypeService;
class FeedbackService;
class HostCoordinationServices;
class HostLibraryServices;
class HostMarkUpServices;
class HostServiceRoot;
class HostServices;
class InputService;
struct HostFunctionTable;

/// The module's way into the host. A function that the host lacks answers an error, false or null.
namespace HostApi {

void SetFunctionTable(const HostFunctionTable* table);
bool HasFunctionTable();

// The service objects, which are kept from the module's start to its stop

void AcquireServices();
void ReleaseServices();
bool HasServices();
HostServices& Services();
HostLibraryServices& LibraryServices();
HostCoordinationServices& CoordinationServices();
HostMarkUpServices& MarkUpServices();

// Registration

ErrorCode RegisterMenu(std::int16_t menuListId, std::int16_t promptListId);
ErrorCode RegisterElementSubtype(const ElementSubtypeRecord& record);
ErrorCode DeclareExtendedSubtype(std::uint32_t code);
ErrorCode FinishRegistration();
ErrorCode RegisterSupportedService(std::uint32_t code, int version);

ErrorCode InstallMenuHandler(std::int16_t menuListId, MenuHandler handler);
ErrorCode InstallSubtypeHandler(std::uint32_t code, SubtypeHandler handler);
ErrorCode InstallElementHooks(std::uint32_t code, APIExtendedSymbolInterface& hooks);
ErrorCode InstallServiceHandler(std::uint32_t code, int version, ServiceHandler handler);
ErrorCode InstallNotificationHandler(HostEventMask events, NotificationHandler handler);

// Further services

HostServiceRoot* GetServiceRoot();
InputService* GetInputService();
FeedbackService* GetFeedbackService();
ElementTypeService* GetElementTypeService();
/// 0 when that add-on offers the service.
ErrorCode IsServiceSupported(const AddOnIdentifier& addOn, std::uint32_t code, int version);

// Databases, windows and the environment

Elvo::ElementDatabase* GetDatabaseObject(DatabaseSelector selector);
ErrorCode DatabaseControl(DatabaseRequest request, DatabaseInfo& info);
ErrorCode InterfaceControl(const Interface::Request& request);
/// Zooms the current window.
ErrorCode ViewControl(const VM::Box2& box);
ErrorCode EnvironmentQuery(ProjectInfo& info);
ErrorCode EnvironmentQuery(StoryInfo& info);
ErrorCode EnvironmentQuery(SpecialFolderInfo& info);

// The project

ErrorCode GetAttribute(AttributeRecord& record);
/// Sets the record's index.
ErrorCode CreateAttribute(AttributeRecord& record);
ErrorCode ModifyAttribute(const AttributeRecord& record);
ErrorCode GetSelection(SelectionInfo& info);
/// Replaces `snap` by the next snap point at `point` after it, or by the first when it is not valid.
bool FindNeigAtPoint(const VM::Coord2& point, const NeigStore& filter, NeigData& snap);
/// Completes the record of the part whose id it holds.
ErrorCode SearchLibraryPart(LibraryPartRecord& record);

ErrorCode WriteReport(const VM::UniString& text);
/// Without stored preferences the blob is empty and has version 0.
ErrorCode GetPreferences(PreferenceBlob& blob);
ErrorCode SetPreferences(const PreferenceBlob& blob);

}  // namespace HostApi
