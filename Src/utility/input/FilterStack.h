#pragma once

#include "utility/input/IFilter.h"

#include <memory>
#include <utility>
#include <vector>

namespace Utility {

/// Owns the point filters of one input, in the order in which they apply.
class FilterList {
public:
    /// Answers the filter, for those that must know each other.
    template <class Filter>
    Filter& Append(std::unique_ptr<Filter> filter)
    {
        Filter& appended = *filter;
        filters.push_back(std::move(filter));
        return appended;
    }

    template <class Filter, class... Arguments>
    Filter& Emplace(Arguments&&... arguments)
    {
        return Append(std::make_unique<Filter>(std::forward<Arguments>(arguments)...));
    }

    auto begin() const { return filters.begin(); }
    auto end() const { return filters.end(); }

private:
    std::vector<std::unique_ptr<IFilter>> filters;
};

/// Makes one filter of a list: each gets the points as those before it left them.
class FilterStackAdapter : public IFilter {
public:
    explicit FilterStackAdapter(const FilterList& filters) : filters(filters) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override
    {
        for (const auto& filter : filters) filter->Filter(previous, point);
    }

private:
    const FilterList& filters;
};

}  // namespace Utility
