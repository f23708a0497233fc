#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Standin {

struct Change;

/// What the user has seen during the run. Reached through RunState<Transcript>().
class Transcript {
public:
    struct AlertText {
        std::string title;
        std::string text;
    };

    /// Prints a line and keeps nothing.
    void Print(std::string_view line);
    /// Whether printed lines go anywhere, for a caller whose lines cost something to make.
    bool IsShown() const;
    void Alert(std::string title, std::string text);
    /// Printed only when it differs from the status before.
    void Status(std::string text);
    /// The report keeps each line of the text by itself, without its indent.
    void Report(std::string text);
    /// Prints an undo step that was made, undone or redone, with the elements it changed.
    void Step(std::string_view verb, std::string_view name, const std::vector<Change>& changes);
    /// Redraws the progress line at a terminal; an empty text removes it.
    void Progress(std::string_view text);

    const std::vector<AlertText>& GetAlerts() const { return alerts; }
    const std::vector<std::string>& GetReport() const { return report; }
    const std::string& GetStatus() const { return status; }

private:
    std::vector<AlertText> alerts;
    std::vector<std::string> report;
    std::string status;
    bool progressShown = false;
};

}  // namespace Standin
