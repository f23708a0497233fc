#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

/// How a cost may grow with the model.
enum class Growth {
    Linear,    ///< work on the whole model
    Constant,  ///< an interactive step
};

/// One thing that a user does, as a script. Only what lies between its `tick` and `tock` lines is timed.
struct Measure {
    std::string name;
    Growth growth;
    /// It finds the model of that many elements, and must leave it as it was.
    std::function<std::string(int elements)> script;
    /// How often the timed lines do the thing.
    int count = 1;
    /// How often it is timed at every size, for a measure quick enough to be timed alike at all three; else
    /// each size's own number of times.
    std::optional<int> repetitions;
};

/// Starts a project and routes one connected duct of about that many elements.
std::string BuildModel(int elements);

const std::vector<Measure>& GetMeasures();

}  // namespace Bench
