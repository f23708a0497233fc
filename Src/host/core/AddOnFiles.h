#pragma once

#include "host/core/Files.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Ferro {

/// Where the module's own file lies.
std::optional<Location> GetAddOnFileLocation();

/// A shared library that was installed with the module, loaded for as long as this object lives.
class SharedLibrary {
public:
    /// None when it is absent or cannot be loaded.
    static std::optional<SharedLibrary> Open(std::string_view fileName);

    /// Null when it exports no such function.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    std::shared_ptr<void> handle;
};

}  // namespace Ferro
