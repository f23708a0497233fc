/*
 * Builds the path of the library folder from the application folder and a name in the string
 * resources, takes the first entry there that matches as a library file, and reads the version
 * from it.
 */
#include "utility/library/LibraryVersion.h"

#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/library/LibraryFiles.h"
#include "host/services/MEPCallbackInterface.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Utility {
namespace {

constexpr int LibraryTextList = 32715;
enum class LibraryText { FolderName = 1 };

/// Empty when the folder holds none.
Ferro::Location FindLibraryFile(const Ferro::Location& folder)
{
    const std::vector<Ferro::Location> entries = Ferro::ListFolder(folder);
    const auto match = std::ranges::find_if(entries, &Librix::MatchLibraryFile);
    return match == entries.end() ? Ferro::Location() : *match;
}

}  // namespace

LibraryVersionInfo GetLibraryVersionInfo()
{
    SpecialFolderInfo application{SpecialFolder::Application};
    // Without the application folder even the name stays empty.
    if (HostApi::EnvironmentQuery(application) != NoError) return {};

    const std::string name = LoadIndexedString(LibraryTextList, LibraryText::FolderName);
    // When no file matches, an empty location is passed on and the name is still returned.
    const Librix::ProductVersion version =
        Librix::ReadProductVersion(FindLibraryFile(Ferro::Location(application.path) / name));
    return {name, version.buildNumber, version.projectBuildNumber, version.languageCode};
}

}  // namespace Utility
