#pragma once

#include "host/core/AddOnFiles.h"

/// The one function that the test library exports. True when every test passed.
extern "C" bool RunBuiltInTests();

namespace AddOn {

/// Holds the built-in tests loaded until it ends. They live in a library of their own, so that the module
/// runs without CppUnit.
class TestLibraryLoader {
public:
    static bool IsAvailable() { return TestLibraryLoader().Load(); }

    bool Load();
    /// False also when the library is not loaded.
    bool RunTests() const;

private:
    std::optional<Ferro::SharedLibrary> library;
};

/// Runs every built-in test and writes the report. True when none failed.
bool RunUnitTests();

}  // namespace AddOn
