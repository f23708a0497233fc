#include "host/HostApi.h"

#include "host/services/FunctionTable.h"
#include "host/services/HostServiceRoot.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace HostApi {
namespace {

constexpr HostFunctionTable EmptyTable;
const HostFunctionTable* table = &EmptyTable;

struct ServiceObjects {
    HostLibraryServices* library = nullptr;
    HostCoordinationServices* coordination = nullptr;
    HostMarkUpServices* markUp = nullptr;
    HostServices* main = nullptr;
} services;

template <class Result, class... Parameters, class... Arguments>
Result Call(Result (*function)(Parameters...), Arguments&&... arguments)
{
    if (function) return function(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_same_v<Result, ErrorCode>)
        return ErrNoHostFunction;
    else
        return Result{};
}

template <class Service>
Service& Require(Service* service)
{
    if (!service) throw std::logic_error("a host service was used while the module is not started");
    return *service;
}

}  // namespace

void SetFunctionTable(const HostFunctionTable* newTable)
{
    table = newTable ? newTable : &EmptyTable;
}

bool HasFunctionTable()
{
    return table != &EmptyTable;
}

void AcquireServices()
{
    if (HostServiceRoot* root = GetServiceRoot())
        services = {root->GetLibraryServices(), root->GetCoordinationServices(), root->GetMarkUpServices(),
                    root->GetServices()};
}

void ReleaseServices()
{
    services = {};
}

bool HasServices()
{
    return services.main != nullptr;
}

HostServices& Services()
{
    return Require(services.main);
}

HostLibraryServices& LibraryServices()
{
    return Require(services.library);
}

HostCoordinationServices& CoordinationServices()
{
    return Require(services.coordination);
}

HostMarkUpServices& MarkUpServices()
{
    return Require(services.markUp);
}

ErrorCode RegisterMenu(std::int16_t menuListId, std::int16_t promptListId)
{
    return Call(table->registerMenu, menuListId, promptListId);
}

ErrorCode RegisterElementSubtype(const ElementSubtypeRecord& record)
{
    return Call(table->registerElementSubtype, record);
}

ErrorCode DeclareExtendedSubtype(std::uint32_t code)
{
    return Call(table->declareExtendedSubtype, code);
}

ErrorCode FinishRegistration()
{
    return Call(table->finishRegistration);
}

ErrorCode RegisterSupportedService(std::uint32_t code, int version)
{
    return Call(table->registerSupportedService, code, version);
}

ErrorCode InstallMenuHandler(std::int16_t menuListId, MenuHandler handler)
{
    return Call(table->installMenuHandler, table->token, menuListId, handler);
}

ErrorCode InstallSubtypeHandler(std::uint32_t code, SubtypeHandler handler)
{
    return Call(table->installSubtypeHandler, table->token, code, std::move(handler));
}

ErrorCode InstallElementHooks(std::uint32_t code, APIExtendedSymbolInterface& hooks)
{
    return Call(table->installElementHooks, table->token, code, hooks);
}

ErrorCode InstallServiceHandler(std::uint32_t code, int version, ServiceHandler handler)
{
    return Call(table->installServiceHandler, table->token, code, version, handler);
}

ErrorCode InstallNotificationHandler(HostEventMask events, NotificationHandler handler)
{
    return Call(table->installNotificationHandler, table->token, events, handler);
}

HostServiceRoot* GetServiceRoot()
{
    return Call(table->getServiceRoot);
}

InputService* GetInputService()
{
    return Call(table->getInputService);
}

FeedbackService* GetFeedbackService()
{
    return Call(table->getFeedbackService);
}

ElementTypeService* GetElementTypeService()
{
    return Call(table->getElementTypeService);
}

ErrorCode IsServiceSupported(const AddOnIdentifier& addOn, std::uint32_t code, int version)
{
    return Call(table->isServiceSupported, addOn, code, version);
}

Elvo::ElementDatabase* GetDatabaseObject(DatabaseSelector selector)
{
    return Call(table->getDatabaseObject, selector);
}

ErrorCode DatabaseControl(DatabaseRequest request, DatabaseInfo& info)
{
    return Call(table->databaseControl, request, info);
}

ErrorCode InterfaceControl(const Interface::Request& request)
{
    return Call(table->interfaceControl, request);
}

ErrorCode ViewControl(const VM::Box2& box)
{
    return Call(table->viewControl, box);
}

ErrorCode EnvironmentQuery(ProjectInfo& info)
{
    return Call(table->getProjectInfo, info);
}

ErrorCode EnvironmentQuery(StoryInfo& info)
{
    return Call(table->getStoryInfo, info);
}

ErrorCode EnvironmentQuery(SpecialFolderInfo& info)
{
    return Call(table->getSpecialFolder, info);
}

ErrorCode GetAttribute(AttributeRecord& record)
{
    return Call(table->getAttribute, record);
}

ErrorCode CreateAttribute(AttributeRecord& record)
{
    return Call(table->createAttribute, record);
}

ErrorCode ModifyAttribute(const AttributeRecord& record)
{
    return Call(table->modifyAttribute, record);
}

ErrorCode GetSelection(SelectionInfo& info)
{
    return Call(table->getSelection, info);
}

bool FindNeigAtPoint(const VM::Coord2& point, const NeigStore& filter, NeigData& snap)
{
    return Call(table->findNeigAtPoint, point, filter, snap);
}

ErrorCode SearchLibraryPart(LibraryPartRecord& record)
{
    return Call(table->searchLibraryPart, record);
}

ErrorCode WriteReport(const VM::UniString& text)
{
    return Call(table->writeReport, table->token, text);
}

ErrorCode GetPreferences(PreferenceBlob& blob)
{
    return Call(table->getPreferences, table->token, blob);
}

ErrorCode SetPreferences(const PreferenceBlob& blob)
{
    return Call(table->setPreferences, table->token, blob);
}

}  // namespace HostApi
