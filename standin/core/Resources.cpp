/*
 * Serves the loaded module's resources by path, by path prefix or by folder and number, and looks
 * up numbered strings in them. A ResourceModule fills one shared table and empties it when
 * destroyed, so one module's resources are present at a time. String lists are parsed on demand
 * and kept in the same table, so they go with the module.
 */
#include "host/core/Resources.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

using StringList = std::map<int, std::string>;

struct ModuleResources {
    // Both path and content are views, so the module's data must outlive this table.
    std::map<std::string_view, std::string_view> files;
    /// Each is parsed when it is first asked for.
    std::map<int, StringList> lists;
};

ModuleResources& Loaded()
{
    static ModuleResources resources;
    return resources;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == 'n') c = '\n';
            if (c == 'r') c = '\r';
            if (c == 't') c = '\t';
        }
        plain += c;
    }
    return plain;
}

/// An item is a line that starts with its index; the text runs from the first quote to the last.
StringList ParseStringList(std::string_view content)
{
    StringList list;
    while (!content.empty()) {
        const std::string_view line = content.substr(0, content.find('\n'));
        // The last line may lack a newline, and then size + 1 would pass the end.
        content.remove_prefix(std::min(line.size() + 1, content.size()));

        int index = 0;
        const bool numbered =
            std::from_chars(line.data(), line.data() + line.size(), index).ec == std::errc();
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        // Without quotes both positions are npos, and with a single quote they are equal, so
        // either line is skipped. A repeated index takes the later text.
        if (numbered && open < close) list[index] = Unescape(line.substr(open + 1, close - open - 1));
    }
    return list;
}

}  // namespace

namespace VM {

ResourceModule::ResourceModule(std::span<const Resource> resources)
{
    // Drops the previous module's parsed lists as well, which would otherwise answer for the same
    // numbers.
    Loaded() = {};
    for (const Resource& resource : resources) Loaded().files.emplace(resource.path, resource.content);
}

ResourceModule::~ResourceModule()
{
    Loaded() = {};
}

std::optional<std::string_view> FindResource(std::string_view path)
{
    const auto found = Loaded().files.find(path);
    if (found == Loaded().files.end()) return std::nullopt;
    return found->second;
}

std::vector<Resource> ListResources(std::string_view prefix)
{
    const auto& files = Loaded().files;
    std::vector<Resource> resources;
    // The map is sorted, so the paths that share a prefix stand together and the first mismatch
    // ends the search.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);
         ++file)
        resources.push_back({file->first, file->second});
    return resources;
}

std::optional<std::string_view> FindResource(std::string_view folder, int id)
{
    const std::string stem = std::string(folder) + '/' + std::to_string(id);
    // The separator keeps 12 from matching 120. Names such as "12-..." are preferred to "12....",
    // and among several the first in path order is taken.
    for (const char separator : {'-', '.'})
        if (const auto found = ListResources(stem + separator); !found.empty()) return found.front().content;
    return std::nullopt;
}

}  // namespace VM

std::string RSGetIndString(int list, int index)
{
    const auto [parsed, isNew] = Loaded().lists.try_emplace(list);
    // A missing resource is stored as an empty list, so it is not searched for again.
    if (isNew) parsed->second = ParseStringList(VM::FindResource("strings", list).value_or(""));
    const auto item = parsed->second.find(index);
    return item == parsed->second.end() ? std::string() : item->second;
}

std::string RSGetHostIndString(int list, int index)
{
    // These texts are fixed and do not depend on a loaded module; any other pair gives an empty
    // string.
    static const std::map<std::pair<int, int>, std::string> texts{
        {{700, 2}, "Missing"},
        {{5210, 30}, "Undefined"},
    };
    const auto item = texts.find({list, index});
    return item == texts.end() ? std::string() : item->second;
}
