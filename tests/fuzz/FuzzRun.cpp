/*
 * Runs one host for the whole process and gives the fuzz targets their shared steps and checks.
 * StartRun must come first: it makes the scratch folder the working folder, so the relative names
 * passed to WriteFile and ReadFile land there. Scripts report their failures as text, while a
 * broken expectation goes through Require, which ends the process.
 */
#include "tests/fuzz/FuzzRun.h"

#include "standin/core/Host.h"
#include "standin/script/Dump.h"
#include "standin/script/Script.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace Fuzzing {
namespace {

std::filesystem::path scratchFolder;
std::unique_ptr<Standin::Host> host;

// The host goes before the folder it works in. The error code keeps a failed removal from throwing
// during exit.
void EndRun()
{
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

}  // namespace

void StartRun()
{
    if (host) return;
    // mkdtemp replaces the X characters in place, so the string must be writable and is stored
    // only afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "conveyra-fuzz-XXXXXX";
    Require(mkdtemp(folder.data()) != nullptr, "a scratch folder can be made");
    scratchFolder = folder;
    std::filesystem::current_path(scratchFolder);
    host = std::make_unique<Standin::Host>(Standin::HostOptions{.module = CONVEYRA_MODULE});
    // Registered after the two globals were constructed, so it runs before their destructors.
    std::atexit(&EndRun);
}

std::string TryToPlay(std::string_view script)
{
    std::istringstream lines{std::string(script)};
    std::ostringstream errors;
    Standin::RunScript(lines, errors);
    return errors.str();
}

void Play(std::string_view script)
{
    const std::string errors = TryToPlay(script);
    if (!errors.empty()) std::fprintf(stderr, "%s", errors.c_str());
    Require(errors.empty(), "the script runs");
}

std::string DescribeProject()
{
    const Standin::Json dump = Standin::MakeDump();
    std::string description;
    // A text that was read need not be UTF-8; the dump action shows it the same way.
    for (const char* key : {"elements", "selection", "undo"})
        description +=
            dump[key].dump(-1, ' ', /*ensure_ascii=*/false, Standin::Json::error_handler_t::replace);
    return description;
}

void Explain(std::string_view refusal)
{
    // The variable only has to exist; even an empty value turns the output on.
    if (std::getenv("CONVEYRA_FUZZ_EXPLAIN"))
        std::fprintf(stderr, "refused: %.*s\n", static_cast<int>(refusal.size()), refusal.data());
}

void Require(bool condition, std::string_view broken)
{
    if (condition) return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(broken.size()), broken.data());
    // An abort skips the exit handlers, so the scratch folder stays behind with the files of the
    // failing input.
    std::abort();
}

void RequireNothingLoose()
{
    Require(Standin::GetObjectsOutsideProject().empty(), "nothing is left outside the project");
}

std::string Text(Input input)
{
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

void WriteFile(const std::filesystem::path& file, std::string_view content)
{
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    Require(stream.good(), "a scratch file can be written");
}

std::string ReadFile(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void AddSeed(std::string_view name, std::string_view content)
{
    const char* folder = std::getenv("CONVEYRA_FUZZ_SEEDS");
    // An unset and an empty variable both mean that no seeds are wanted. After StartRun, a
    // relative folder is resolved inside the scratch folder.
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    WriteFile(std::filesystem::path(folder) / name, content);
}

}  // namespace Fuzzing
