#include "geometry/OpenInterval.h"

namespace Math {

bool IntervalBound::IsLess(const IntervalBound& a, const IntervalBound& b, double tolerance)
{
    return a.IsFinite() && b.IsFinite() ? Kelvra::IsLessWithin(a.value, b.value, tolerance) : a.kind < b.kind;
}

IntervalBound IntervalBound::Distance(const IntervalBound& a, const IntervalBound& b)
{
    if (a.kind != b.kind) return PlusInfinity();
    return {a.IsFinite() ? std::abs(b.value - a.value) : 0.0};
}

bool OpenInterval::Contains(double x) const
{
    return IntervalBound::IsLess(low, {x}) && IntervalBound::IsGreater(high, {x});
}

OpenInterval OpenInterval::Intersect(const OpenInterval& other) const
{
    return {IntervalBound::Max(low, other.low), IntervalBound::Min(high, other.high)};
}

IntervalBound OpenInterval::NearestBound(double x) const
{
    return IntervalBound::IsLess(IntervalBound::Distance(high, {x}), IntervalBound::Distance(low, {x})) ? high
                                                                                                        : low;
}

OpenIntervalList OpenInterval::MergeInto(const OpenIntervalList& list) const
{
    OpenIntervalList result;
    OpenInterval merged = *this;
    for (const OpenInterval& interval : list) {
        if (merged.Intersect(interval).IsEmpty())
            result.AddIfNotEmpty(interval);
        else
            merged = {IntervalBound::Min(merged.low, interval.low),
                      IntervalBound::Max(merged.high, interval.high)};
    }
    result.AddIfNotEmpty(merged);
    return result;
}

void OpenIntervalList::AddIfNotEmpty(const OpenInterval& interval)
{
    if (!interval.IsEmpty()) intervals.push_back(interval);
}

std::optional<OpenInterval> OpenIntervalList::FindContaining(double x) const
{
    for (const OpenInterval& interval : intervals)
        if (interval.Contains(x)) return interval;
    return std::nullopt;
}

}  // namespace Math
