#include "host/core/AddOnFiles.h"

#include "standin/core/Host.h"
#include "standin/interaction/Switches.h"
#include "standin/script/Action.h"

#include <dlfcn.h>

namespace Standin {
namespace {

/// Where the module is told that it lies, so that parallel runs do not share what it writes beside itself.
struct AddOnFolder {
    std::optional<Ferro::Location> location;
};

const Actions actions{{"add-on-folder", "FOLDER", [](Action& action) {
                           RunState<AddOnFolder>().location = std::filesystem::absolute(action.Word());
                       }}};

}  // namespace
}  // namespace Standin

namespace Ferro {

using namespace Standin;

std::optional<Location> GetAddOnFileLocation()
{
    const Location& module = Host::Current().GetOptions().module;
    return RunState<AddOnFolder>().location.value_or(module.parent_path()) / module.filename();
}

std::optional<SharedLibrary> SharedLibrary::Open(std::string_view fileName)
{
    if (!RunState<Switches>().testLibrary) return std::nullopt;
    const Location file = Host::Current().GetOptions().module.parent_path() / fileName;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NODELETE);
    if (handle == nullptr) return std::nullopt;

    SharedLibrary library;
    library.handle.reset(handle, &dlclose);
    return library;
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return dlsym(handle.get(), name);
}

}  // namespace Ferro
