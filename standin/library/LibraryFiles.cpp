// The stand-in's parts are built in, so its library file holds only a version: "BUILD PROJECT-BUILD
// LANGUAGE".

#include "host/library/LibraryFiles.h"

#include <algorithm>
#include <sstream>
#include <system_error>

VM::Array<Ferro::Location> Ferro::ListFolder(const Location& folder)
{
    VM::Array<Location> entries;
    // With an error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        entries.push_back(entry.path());
    // Directory iteration promises no order, so sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool Librix::MatchLibraryFile(const Ferro::Location& location)
{
    return location.extension() == ".library";
}

// An unreadable file counts as empty text. If any of the three fields fails to parse, the whole
// version falls back to its default, so a half-filled one is not returned.
Librix::ProductVersion Librix::ReadProductVersion(const Ferro::Location& file)
{
    std::istringstream text(Ferro::File(file).Read().value_or(""));
    ProductVersion version;
    text >> version.buildNumber >> version.projectBuildNumber >> version.languageCode;
    return text ? version : ProductVersion{};
}
