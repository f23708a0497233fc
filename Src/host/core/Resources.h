#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VM {

/// A file of the module's resources/ folder. The path is relative to that folder.
struct Resource {
    std::string_view path;
    std::string_view content;
};

/// Makes the module's resources known to the host for as long as the module is loaded.
class ResourceModule {
public:
    explicit ResourceModule(std::span<const Resource> resources);
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;
    ~ResourceModule();
};

std::optional<std::string_view> FindResource(std::string_view path);
/// The resources whose path starts with the prefix, by path.
std::vector<Resource> ListResources(std::string_view prefix);
/// The file of the folder that is named after the number: "dialogs/32500.json", "strings/32710-undo.txt".
std::optional<std::string_view> FindResource(std::string_view folder, int id);

}  // namespace VM

/// An item of one of the module's string lists, counted from 1; empty where there is none.
std::string RSGetIndString(int list, int index);
/// The same for the host's own lists.
std::string RSGetHostIndString(int list, int index);

template <class Item>
requires std::is_enum_v<Item> std::string RSGetIndString(int list, Item item)
{
    return RSGetIndString(list, static_cast<int>(item));
}
