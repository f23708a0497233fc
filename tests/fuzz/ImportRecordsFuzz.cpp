// A file of import records, as another program may export it. Importing it must convert what it can and
// refuse the rest, as one undoable step, or refuse the file and change nothing.

#include "tests/fuzz/FuzzRun.h"

using namespace Fuzzing;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartRun();
    AddSeed("importing.json", ReadFile(CONVEYRA_EXAMPLES "/importing.json"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFile("records.json", Text({data, size}));
    const std::string before = DescribeProject();
    const std::string refusal = TryToPlay("import records.json");
    if (refusal.empty()) {
        RequireNothingLoose();
        // An import that converts nothing makes no step.
        if (DescribeProject() != before) Play("undo");
    } else {
        Explain(refusal);
        Require(refusal.find("cannot import \"records.json\": ") != std::string::npos, "a refusal says why");
    }
    Require(DescribeProject() == before, "an import is refused whole or undone whole");
    RequireNothingLoose();
    return 0;
}
