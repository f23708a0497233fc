/*
 * Opens the self-test library, looks up its one entry function and runs it, answering false if the
 * library or the function is missing.
 */
#include "addon/TestLibraryLoader.h"

namespace AddOn {

bool TestLibraryLoader::Load()
{
    library = Ferro::SharedLibrary::Open("libconveyra_selftests.so");
    return library.has_value();
}

bool TestLibraryLoader::RunTests() const
{
    const auto run = library ? library->Find<decltype(RunBuiltInTests)>("RunBuiltInTests") : nullptr;
    return run != nullptr && run();
}

bool RunUnitTests()
{
    TestLibraryLoader loader;
    return loader.Load() && loader.RunTests();
}

}  // namespace AddOn
