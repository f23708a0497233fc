// A library part's file, as an older version or a damaged disk may leave it. Adding it to the library must
// give a usable part or refuse it, and never touch the open project.

#include "host/library/SymbolFile.h"
#include "tests/fuzz/FuzzRun.h"

using namespace Fuzzing;

namespace {

constexpr std::string_view Valve = R"(slab 0 0 2 2 0.5 0.6
    marker pipe 1 2 1.2 0 0 -1
    marker pipe 1 2 1.4 0 0 1
    select all
    custom-content Valve pipe-in-line 1 2 0)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartRun();
    Play(Valve);
    AddSeed("Valve.vmo", ReadFile("Imported Parts/Valve.vmo"));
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
