#pragma once

#include "geometry/Tolerance.h"

#include <optional>
#include <vector>

namespace Math {

/// One end of a range: a number, or an infinity whose value is ignored.
struct IntervalBound {
    enum class Kind { MinusInfinity = -1, Finite = 0, PlusInfinity = 1 };

    double value = 0.0;
    Kind kind = Kind::Finite;

    static constexpr IntervalBound MinusInfinity() { return {0.0, Kind::MinusInfinity}; }
    static constexpr IntervalBound PlusInfinity() { return {0.0, Kind::PlusInfinity}; }
    constexpr bool IsFinite() const { return kind == Kind::Finite; }

    static bool IsLess(const IntervalBound& a, const IntervalBound& b, double tolerance = Kelvra::Tolerance);
    static bool IsGreater(const IntervalBound& a, const IntervalBound& b,
                          double tolerance = Kelvra::Tolerance)
    {
        return IsLess(b, a, tolerance);
    }
    static IntervalBound Min(const IntervalBound& a, const IntervalBound& b) { return IsLess(b, a) ? b : a; }
    static IntervalBound Max(const IntervalBound& a, const IntervalBound& b)
    {
        return IsGreater(b, a) ? b : a;
    }
    static IntervalBound Distance(const IntervalBound& a, const IntervalBound& b);
};

class OpenIntervalList;

/// A range without its ends. One that is shorter than the tolerance is empty.
struct OpenInterval {
    IntervalBound low;
    IntervalBound high;

    bool IsEmpty() const { return !IntervalBound::IsLess(low, high); }
    bool Contains(double x) const;
    OpenInterval Intersect(const OpenInterval& other) const;
    /// The low bound on a tie.
    IntervalBound NearestBound(double x) const;
    /// The list's intervals that do not overlap this one, then its union with those that do.
    [[nodiscard]] OpenIntervalList MergeInto(const OpenIntervalList& list) const;
};

/// Intervals that are not empty, in the order of adding.
class OpenIntervalList {
public:
    void AddIfNotEmpty(const OpenInterval& interval);
    bool Contains(double x) const { return FindContaining(x).has_value(); }
    /// The first in list order.
    std::optional<OpenInterval> FindContaining(double x) const;

    auto begin() const { return intervals.begin(); }
    auto end() const { return intervals.end(); }

private:
    std::vector<OpenInterval> intervals;
};

}  // namespace Math
