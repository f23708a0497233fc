#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// What every fuzz target shares: one run of the stand-in with the module loaded, in a scratch folder.
namespace Fuzzing {

using Input = std::span<const std::uint8_t>;

/// Starts the run once, in an empty working folder of its own that goes when the process ends.
void StartRun();
/// Plays a script that must succeed.
void Play(std::string_view script);
/// Plays a script, and gives its error messages; empty when it succeeded.
std::string TryToPlay(std::string_view script);

/// The open project as the user sees it: its elements, selection and undo steps.
std::string DescribeProject();
/// Shows why an input was refused, when CONVEYRA_FUZZ_EXPLAIN is set.
void Explain(std::string_view refusal);
/// Stops the fuzzer with a report when the contract of a reader is broken.
void Require(bool condition, std::string_view broken);
/// Nothing that was read may be left outside the project.
void RequireNothingLoose();

std::string Text(Input input);
void WriteFile(const std::filesystem::path& file, std::string_view content);
std::string ReadFile(const std::filesystem::path& file);
/// Adds an input made by the system itself to the folder that CONVEYRA_FUZZ_SEEDS names, if it names one.
void AddSeed(std::string_view name, std::string_view content);

}  // namespace Fuzzing
