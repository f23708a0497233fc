#pragma once

namespace Kelvra {
struct BasicPoint;
}

namespace Utility {

/// Constrains the point that the user gives.
class IFilter {
public:
    virtual ~IFilter() = default;

    /// Corrects `point` in place. Few filters also move `previous`; the filters after them see that.
    virtual void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) = 0;
};

}  // namespace Utility
