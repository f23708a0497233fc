#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"
#include "host/core/Errors.h"
#include "host/services/HostEvent.h"
#include "host/services/HostTypes.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

// What an add-on and the host tell each other while it loads.

struct AddOnIdentifier {
    std::uint32_t developerId = 0;
    std::uint32_t localId = 0;

    bool operator==(const AddOnIdentifier&) const = default;
};

/// The host's building-services support add-on, under the ids that the host's maker has given it.
constexpr AddOnIdentifier SupportAddOnIdentifier{1, 4100};

/// Another add-on that the host has loaded.
class LoadedAddOn {
public:
    virtual ~LoadedAddOn() = default;

    virtual int GetVersion() const = 0;
    /// The id of a library part that the add-on keeps among its resources.
    virtual std::optional<VM::UnID> ReadLibraryPartId(std::int16_t resourceId) const = 0;
};

struct VersionInfo {
    int buildNumber = 0;
    VM::UniString languageCode;
    VM::UniString productType;
};

struct AddOnIdentityRecord {
    std::int32_t reserved = 0;  // an add-on leaves a record alone in which this is set
    VersionInfo hostVersion;
    VM::UniString name;
    VM::UniString description;
};

/// What an add-on answers when it is asked for its identity.
enum class AddOnKind : std::int32_t { Unusable = 0, Normal = 2 };

/// An element tool that an add-on brings.
struct ElementSubtypeRecord {
    std::uint32_t code = 0;
    std::int16_t hostNumber = 0;
    bool isDevice = false;  // terminals and equipment
    std::int16_t nameListId = 0;
    std::int16_t iconId = 0;
    std::int16_t selectedIconId = 0;
    std::int16_t defaultRecordId = 0;
    AddOnIdentifier supportAddOn;
};

using MenuHandler = ErrorCode (*)(std::int16_t menuListId);
using SubtypeHandler = std::function<void(const VM::Coord3& point)>;
using NotificationHandler = ErrorCode (*)(HostEventMask event);
/// Each service says what its two arguments hold, always a pointer; either may be empty.
using ServiceHandler = ErrorCode (*)(const std::any& parameter, const std::any& result);

/// The result argument of the service 'AMUS'.
struct SystemUsageRequest {
    static constexpr std::int32_t ListUsedSystems = 6;

    std::int32_t command = 0;
    std::uint32_t subtype = 0;
    std::uint64_t elementIndex = 0;  // 0 asks about the tool's default
    std::set<std::int16_t> systems;
};
