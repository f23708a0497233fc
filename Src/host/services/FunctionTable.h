#pragma once

#include "host/services/AddOnRecords.h"
#include "host/services/HostRequests.h"
#include "host/services/HostTypes.h"

#include <cstdint>

class APIExtendedSymbolInterface;
class ElementTypeService;
class FeedbackService;
class HostServiceRoot;
class InputService;

/// By this the host knows which add-on calls.
enum class AddOnToken : std::uint32_t {};

/// The functions that the host hands to an add-on. It may leave any of them null.
struct HostFunctionTable {
    AddOnToken token{};

    ErrorCode (*registerMenu)(std::int16_t menuListId, std::int16_t promptListId) = nullptr;
    ErrorCode (*registerElementSubtype)(const ElementSubtypeRecord&) = nullptr;
    ErrorCode (*declareExtendedSubtype)(std::uint32_t code) = nullptr;
    ErrorCode (*finishRegistration)() = nullptr;
    ErrorCode (*registerSupportedService)(std::uint32_t code, int version) = nullptr;

    ErrorCode (*installMenuHandler)(AddOnToken, std::int16_t menuListId, MenuHandler) = nullptr;
    ErrorCode (*installSubtypeHandler)(AddOnToken, std::uint32_t code, SubtypeHandler) = nullptr;
    ErrorCode (*installElementHooks)(AddOnToken, std::uint32_t code, APIExtendedSymbolInterface&) = nullptr;
    ErrorCode (*installServiceHandler)(AddOnToken, std::uint32_t code, int version, ServiceHandler) = nullptr;
    ErrorCode (*installNotificationHandler)(AddOnToken, HostEventMask, NotificationHandler) = nullptr;

    HostServiceRoot* (*getServiceRoot)() = nullptr;
    InputService* (*getInputService)() = nullptr;
    FeedbackService* (*getFeedbackService)() = nullptr;
    ElementTypeService* (*getElementTypeService)() = nullptr;
    ErrorCode (*isServiceSupported)(const AddOnIdentifier&, std::uint32_t code, int version) = nullptr;

    Elvo::ElementDatabase* (*getDatabaseObject)(DatabaseSelector) = nullptr;
    ErrorCode (*databaseControl)(DatabaseRequest, DatabaseInfo&) = nullptr;
    ErrorCode (*interfaceControl)(const Interface::Request&) = nullptr;
    ErrorCode (*viewControl)(const VM::Box2&) = nullptr;
    ErrorCode (*getProjectInfo)(ProjectInfo&) = nullptr;
    ErrorCode (*getStoryInfo)(StoryInfo&) = nullptr;
    ErrorCode (*getSpecialFolder)(SpecialFolderInfo&) = nullptr;

    ErrorCode (*getAttribute)(AttributeRecord&) = nullptr;
    ErrorCode (*createAttribute)(AttributeRecord&) = nullptr;
    ErrorCode (*modifyAttribute)(const AttributeRecord&) = nullptr;
    ErrorCode (*getSelection)(SelectionInfo&) = nullptr;
    bool (*findNeigAtPoint)(const VM::Coord2&, const NeigStore&, NeigData&) = nullptr;
    ErrorCode (*searchLibraryPart)(LibraryPartRecord&) = nullptr;

    ErrorCode (*writeReport)(AddOnToken, const VM::UniString&) = nullptr;
    ErrorCode (*getPreferences)(AddOnToken, PreferenceBlob&) = nullptr;
    ErrorCode (*setPreferences)(AddOnToken, const PreferenceBlob&) = nullptr;
};

/// The functions that an add-on hands to the host, in the order in which the host calls them.
struct AddOnEntryPoints {
    int interfaceVersion = 0;

    /// Answers an `AddOnKind`, or an error.
    ErrorCode (*reportAddOnIdentity)(AddOnIdentityRecord&) = nullptr;
    ErrorCode (*declareAddOnFeatures)() = nullptr;
    ErrorCode (*startAddOn)() = nullptr;
    ErrorCode (*releaseAddOn)() = nullptr;
};

constexpr int AddOnInterfaceVersion = 1;

/// What an entry point answers before the function table is set.
constexpr ErrorCode ErrNotInitialised = static_cast<ErrorCode>(0x81060002);

// An add-on exports these two.
extern "C" {
/// The table stays valid while the add-on is loaded. Null takes it away.
ErrorCode SetImportedFuncAddrs(const HostFunctionTable* table);
ErrorCode GetExportedFuncAddrs(AddOnEntryPoints* entryPoints);
}
