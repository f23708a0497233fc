// A library part's file, as an older version or a damaged disk may leave it. Adding it to the library must
// give a usable part or refuse it, and never touch the open project.

#include "host/library/SymbolFile.h"
#include "tests/fuzz/FuzzRun.h"

using namespace Fuzzing;

namespace {

/// Parts that the module saves: an in-line valve, a fitting that has lost one of its ends, a terminal, and
/// equipment with ports of two domains.
constexpr std::string_view Parts[][2] = {
    {"Valve", R"(slab 0 0 2 2 0.5 0.6
                 marker pipe 1 2 1.2 0 0 -1
                 marker pipe 1 2 1.4 0 0 1
                 select all
                 custom-content Valve pipe-in-line 1 2 0)"},
    {"Cap", R"(slab 0 0 1 1 0.3 0.7
               marker duct 0.5 0 0.5 0 -1 0
               select all
               custom-content Cap duct-fitting 0.5 0 0.5)"},
    {"Grille", R"(slab 0 0 0.6 0.6 2.4 2.5
                  marker duct 0.3 0.3 2.6 0 0 1 width 0.4 height 0.4
                  select all
                  custom-content Grille duct-terminal 0.3 0.3 2.5)"},
    {"Unit", R"(slab 0 0 2 1 0 1.2
                marker duct 0 0.5 0.8 -1 0 0
                marker duct 2 0.5 0.8 1 0 0
                marker pipe 1 1 0.3 0 1 0
                select all
                custom-content Unit equipment 0 0 0)"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartRun();
    for (const auto& [name, script] : Parts) {
        Play(std::string("new reset\n") + std::string(script));
        AddSeed(std::string(name) + ".vmo", ReadFile("Imported Parts/" + std::string(name) + ".vmo"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFile("Part.vmo", Text({data, size}));
    const std::string before = DescribeProject();
    const ErrorCode result = Librix::AddFileToLibrary("Part.vmo");
    Require(result == NoError || result == ErrBadData, "a part is added or refused as unusable");
    Require(DescribeProject() == before, "adding a part leaves the project as it was");
    RequireNothingLoose();
    return 0;
}
