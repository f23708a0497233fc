#pragma once

namespace Utility {

/// The story that was current at construction. Without story information its level is 0.
class CurrentStoryInfo {
public:
    CurrentStoryInfo();

    double GetLevel() const { return level; }
    double ToAbsolute(double z) const { return level + z; }
    double ToStoryRelative(double z) const { return z - level; }

private:
    double level = 0.0;
};

}  // namespace Utility
