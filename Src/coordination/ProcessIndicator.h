#pragma once

#include <cstddef>
#include <string>

namespace Coordination {

/// Drives the host's progress window through the phases of a long operation. One that is made while another
/// holds the window does nothing, so operations may nest.
class ProcessIndicator {
public:
    ProcessIndicator(const std::string& title, int phaseCount);
    ProcessIndicator(const ProcessIndicator&) = delete;
    ProcessIndicator& operator=(const ProcessIndicator&) = delete;
    ~ProcessIndicator();

    void BeginPhase(const std::string& text, std::size_t itemCount);
    void Advance(int count = 1);
    void EndPhase() { phaseOpen = false; }

    /// Yields to the host, and tells whether the user has pressed Stop.
    bool IsCanceled() const;

    /// A whole phase, one item after the other. False when the user stopped it.
    template <class Items, class Visit>
    bool RunPhase(const std::string& text, const Items& items, Visit visit)
    {
        BeginPhase(text, items.size());
        bool completed = true;
        for (auto item = items.begin(); completed && item != items.end(); ++item) {
            visit(*item);
            Advance();
            completed = !IsCanceled();
        }
        EndPhase();
        return completed;
    }

private:
    bool open = false;
    bool phaseOpen = false;
};

}  // namespace Coordination
