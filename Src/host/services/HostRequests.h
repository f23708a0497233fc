#pragma once

#include "host/core/Containers.h"
#include "host/core/Errors.h"
#include "host/services/HostObservers.h"
#include "host/services/HostTypes.h"

#include <cstddef>
#include <cstdint>
#include <variant>

// The records that pass through the host's function table.

/// What a wrapper answers when the host's table lacks its function.
constexpr ErrorCode ErrNoHostFunction = static_cast<ErrorCode>(0x81060001);

/// The kind of a window, and of the database behind it.
enum class DatabaseType : std::int32_t {
    None = 0,
    FloorPlan = 1,
    Section = 2,
    Model3D = 4,
    Elevation = 10,
    InteriorElevation = 11,
};

enum class DatabaseRequest { GetCurrentDatabase, ChangeCurrentDatabase, GetCurrentWindow };

struct DatabaseInfo {
    DatabaseType type = DatabaseType::None;
};

enum class DatabaseSelector { Current = 0, Model = 1 };

struct ProjectInfo {
    bool shared = false;
};

struct StoryEntry {
    VM::UniString name;
    double level = 0.0;
};

struct StoryInfo {
    std::int16_t firstStory = 0;
    std::int16_t currentStory = 0;
    VM::Array<StoryEntry> stories;  // from the lowest up
};

enum class SpecialFolder : std::int32_t { Application = 7, ImportedParts = 100 };

struct SpecialFolderInfo {
    SpecialFolder folder;
    VM::UniString path;
};

struct AttributeRecord {
    BexelAttr::AttributeType type;
    std::int16_t index = 0;  // 0 looks the attribute up by its name
    VM::UniString name;
    std::uint16_t flags = 0;
};

struct SelectionInfo {
    enum class Kind { Empty = 0, Elements = 1 };

    Kind kind = Kind::Empty;
    int elementCount = 0;
};

/// Both ids are in their braced text form.
struct LibraryPartRecord {
    VM::UniString ownUnID;
    VM::UniString parentUnID;
};

struct PreferenceBlob {
    std::int32_t version = 0;
    VM::PlatformSign platform{};  // of the host that stored it; the host sets this
    VM::Array<std::byte> bytes;
};

/// The requests of `HostApi::InterfaceControl`.
namespace Interface {

/// Makes the running input return as soon as the current callback has.
struct InterruptInput {};

/// Lets the host handle the user's pending actions during long work. Answers `UserBreak` once the user has
/// asked to stop it.
struct ProcessPendingEvents {};

constexpr ErrorCode UserBreak = static_cast<ErrorCode>(0x81060003);

struct MenuItem {
    std::int16_t menuListId;
    std::int32_t index;
};

constexpr std::uint32_t MenuItemChecked = 0x2;

struct GetMenuItemFlags {
    MenuItem item;
    std::uint32_t& flags;
};

struct SetMenuItemFlags {
    MenuItem item;
    std::uint32_t flags;
};

using Request = std::variant<InterruptInput, ProcessPendingEvents, GetMenuItemFlags, SetMenuItemFlags>;

}  // namespace Interface
