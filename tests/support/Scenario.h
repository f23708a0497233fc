#pragma once

#include "standin/core/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

using Json = nlohmann::ordered_json;

/// A fresh run of the stand-in with the module loaded, in an empty working directory of its own.
/// A test may also call the module and the platform directly.
class Scenario : public testing::Test {
protected:
    using Probes = std::vector<std::function<void()>>;

    Scenario();
    ~Scenario() override;
    /// When the last script was a checked one, its model must come back from a file.
    void TearDown() override;

    /// Plays the script, which must succeed and leave a sound model. Each `probe` line calls the next of the
    /// probes, also while an input or a dialog waits.
    void Run(std::string_view script, Probes probes = {});
    /// The same without the check, for a test that breaks the model on purpose or holds trial elements.
    void RunUnchecked(std::string_view script, Probes probes = {});
    /// Plays a script that must fail, and gives the message.
    std::string RunFailing(std::string_view script);
    /// Ends the run and starts another, as `--flag` would.
    void Restart(std::vector<std::pair<std::string, std::string>> flags = {});

    /// Needs <nlohmann/json.hpp>.
    static Json Dump();
    static std::vector<std::string> UndoNames();
    static std::vector<std::string> AlertTexts();
    /// The text of the last alert, or nothing where a script ended before it showed one.
    static std::string LastAlert();
    static std::vector<std::string> ReportLines();
    /// The status line now: empty once the operation that wrote it has ended.
    static std::string Status();
    /// The text that the status line showed last, also where it has since been taken off.
    std::string LastShownStatus() const;
    std::string TranscriptText() const { return transcript.str(); }

    static void WriteFile(const std::filesystem::path& file, std::string_view content);
    static std::string ReadFile(const std::filesystem::path& file);

private:
    std::string Play(std::string_view script, Probes probes);

    std::filesystem::path formerDirectory;
    std::filesystem::path directory;
    std::ostringstream transcript;
    std::unique_ptr<Standin::Host> host;
    bool checked = false;
};

/// Matches a length to a micrometre.
inline testing::Matcher<double> Near(double value)
{
    return testing::DoubleNear(value, 1e-6);
}

}  // namespace Testing
