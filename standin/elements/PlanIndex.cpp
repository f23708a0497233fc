#include "standin/elements/PlanIndex.h"

#include "host/elements/ElemSet.h"
#include "standin/core/Host.h"
#include "standin/elements/ChangeLog.h"

// The library includes headers that it has itself deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

namespace Standin {

namespace {

namespace geometry = boost::geometry;
using ElementList = Ledra::RefList<Elvo::GeneralElem>;
using Rectangle = geometry::model::box<geometry::model::point<double, 2, geometry::cs::cartesian>>;

/// None for an empty box, and for one that the tree could not order.
std::optional<Rectangle> ToRectangle(const VM::Box2& box)
{
    const bool usable = box.xMin <= box.xMax && box.yMin <= box.yMax &&
                        std::isfinite((box.xMax - box.xMin) * (box.yMax - box.yMin));
    return usable ? std::optional(Rectangle({box.xMin, box.yMin}, {box.xMax, box.yMax})) : std::nullopt;
}

class PlanIndex {
public:
    void Mark(const Ledra::Ref<Ledra::Object>& element) { changes.Note(element); }

    void Update()
    {
        for (const auto& object : changes.Take()) {
            const auto element = Ledra::DynamicCast<Elvo::GeneralElem>(object);
            const auto box = IsInProject(element) ? ToRectangle(element->GetPlanBox()) : std::nullopt;
            const std::uint64_t key = object.GetCreationNumber();
            if (const auto known = entries.find(key); known != entries.end()) {
                tree.remove(Entry{known->second.box, key});
                entries.erase(known);
            }
            if (!box) continue;
            tree.insert(Entry{*box, key});
            entries.emplace(key, Indexed{*box, element});
        }
    }

    ElementList Find(const Rectangle& box)
    {
        Update();
        std::vector<Entry> hits;
        tree.query(geometry::index::intersects(box), std::back_inserter(hits));
        ElementList found;
        for (const Entry& hit : hits) found.push_back(entries.at(hit.second).element);
        std::ranges::sort(found, {}, [](const auto& element) { return element.GetId(); });
        return found;
    }

private:
    /// A box and the creation number of its element.
    using Entry = std::pair<Rectangle, std::uint64_t>;

    /// The library's own comparison of boxes has a tolerance, and the number alone tells entries apart.
    struct SameElement {
        bool operator()(const Entry& a, const Entry& b) const { return a.second == b.second; }
    };

    struct Indexed {
        Rectangle box;
        Ledra::Ref<Elvo::GeneralElem> element;
    };

    ChangeLog changes{Elvo::GeneralElem::classInfo};
    geometry::index::rtree<Entry, geometry::index::quadratic<16>, geometry::index::indexable<Entry>,
                           SameElement>
        tree;
    std::unordered_map<std::uint64_t, Indexed> entries;
};

VM::Box2 Grown(const VM::Box2& box, double by)
{
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

class ProjectFloorPlan final : public BexelES::FloorPlan {
public:
    ElementList GetConnectedElems(const Ledra::Query& query, const VM::Box2& near) const override
    {
        constexpr double reach = 0.001;
        ElementList found = FindElementsInPlan(Grown(near, reach));
        std::erase_if(found, [&](const auto& element) { return !query.Matches(element); });
        return found;
    }
};

}  // namespace

ElementList FindElementsInPlan(const VM::Box2& box)
{
    const auto rectangle = ToRectangle(box);
    return rectangle ? ProjectState<PlanIndex>().Find(*rectangle) : ElementList();
}

ElementList FindElementsInPlan(VM::Coord2 point, double reach)
{
    return FindElementsInPlan(Grown({point.x, point.y, point.x, point.y}, reach));
}

void MarkForPlanIndex(const Ledra::ConstRef<Elvo::GeneralElem>& element)
{
    if (IsInProject(element)) ProjectState<PlanIndex>().Mark(Ledra::ConstCast(element));
}

void UpdatePlanIndex()
{
    ProjectState<PlanIndex>().Update();
}

}  // namespace Standin

BexelES::ElemSet* BexelES::ElemSet::GetConnectedElemSet(const Ledra::ConstRef<Elvo::GeneralElem>& element)
{
    return Standin::IsInProject(element) ? &FloorPlan::Get() : nullptr;
}

BexelES::FloorPlan& BexelES::FloorPlan::Get()
{
    static Standin::ProjectFloorPlan plan;
    return plan;
}
