/*
 * Finds what a pointer position snaps to among the symbols near it in plan. FindSnaps takes from
 * each visible symbol its nearest hotspot or, failing that, the nearest point on its lines, and
 * returns at most one snap per symbol. FindSnapInWindow derives the space from the current window
 * and picks a single snap from that list. Both measure through Probe, which decides whether height
 * counts, and choose through NearestSnap, so the order of candidates settles ties.
 */
#include "standin/interaction/Snapping.h"

#include "host/elements/Attributes.h"
#include "host/elements/Symb.h"
#include "standin/core/Placement.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/PlanIndex.h"
#include "standin/elements/Stories.h"
#include "standin/elements/SymbolShape.h"
#include "standin/interaction/Views.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Standin {
namespace {

using Elvo::NeigKind;
using SymbolRef = Ledra::Ref<BexelElem::Symb>;

/// Distances that differ by less than this are the same, so that rounding does not decide between two snaps.
constexpr double Resolution = 1e-9;

/// A position, and which coordinates count when something is measured from it.
class Probe {
public:
    // Height counts only in model space and only if the position has one. Otherwise the 0.0 stored
    // in its place never affects a distance, because AsSeen drops the z part.
    Probe(const PointerPosition& position, SnapSpace space)
        : point{position.plan.x, position.plan.y, position.z.value_or(0.0)},
          withHeight(space == SnapSpace::Model && position.z)
    {
    }

    double DistanceTo(const Coord3& other) const { return Length(AsSeen(other - point)); }

    Coord3 NearestOn(const Line& line) const
    {
        const Coord3 run = line.end - line.start;
        const double squaredLength = Dot(AsSeen(run), AsSeen(run));
        // A line without length, or a vertical one measured in plan, would lead to a division by
        // zero below; its start stands for all of it.
        if (squaredLength < Resolution * Resolution) return line.start;

        // The fraction is measured as seen but applied to the full run, so the foot takes its
        // height from the line. Without height, a probe at (4, 0.05) on a line from (0, 0, 0) to
        // (10, 0, 5) gives 40 / 100 = 0.4 and the foot (4, 0, 2). Clamping keeps the foot between
        // the ends.
        const Coord3 foot =
            line.start + std::clamp(Dot(point - line.start, AsSeen(run)) / squaredLength, 0.0, 1.0) * run;
        // A position on the line keeps its very numbers.
        return DistanceTo(foot) < Resolution ? Coord3{point.x, point.y, foot.z} : foot;
    }

private:
    Coord3 AsSeen(const Coord3& vector) const
    {
        return withHeight ? vector : Coord3{vector.x, vector.y, 0.0};
    }

    Coord3 point;
    bool withHeight;
};

/// Keeps the nearest of the snaps within reach that it is offered; of equally near ones, the first.
class NearestSnap {
public:
    explicit NearestSnap(const Probe& probe) : probe(probe) {}

    void Offer(const Snap& snap)
    {
        const double distance = probe.DistanceTo(snap.point);
        if (distance > reach) return;
        // The next snap must be nearer by at least Resolution, which lets the first of equals win.
        // After one at distance 0, reach is negative and nothing can replace it.
        reach = distance - Resolution;
        nearest = snap;
    }

    const std::optional<Snap>& Get() const { return nearest; }

private:
    // Held by reference, so the probe must outlive this object.
    const Probe& probe;
    double reach = SnapDistance;
    std::optional<Snap> nearest;
};

std::optional<Snap> SnapToHotspot(const SymbolRef& symbol, const Probe& probe, NeigKind kind)
{
    NearestSnap nearest(probe);
    // Counts every hotspot, including those refused, so the index in the record is the one-based
    // place in the symbol's list.
    std::int32_t index = 0;
    for (const Coord3& hotspot : HotspotsOf(*symbol))
        nearest.Offer({{symbol, kind, ++index, hotspot}, hotspot});
    return nearest.Get();
}

std::optional<Snap> SnapToLine(const SymbolRef& symbol, const Probe& probe, NeigKind kind)
{
    NearestSnap nearest(probe);
    std::int32_t index = 0;
    for (const Line& line : PickableLinesOf(*symbol)) {
        const Coord3 foot = probe.NearestOn(line);
        nearest.Offer({{symbol, kind, ++index, foot, NeigSector{line.start, line.end}}, foot});
    }
    return nearest.Get();
}

}  // namespace

std::vector<Snap> FindSnaps(const PointerPosition& position, SnapSpace space, const NeigStore* filter)
{
    const Probe probe(position, space);
    const NeigKind hotspotKind = space == SnapSpace::Plan ? NeigKind::Hotspot : NeigKind::Hotspot3D;
    const NeigKind lineKind = space == SnapSpace::Plan ? NeigKind::Line : NeigKind::Line3D;
    const auto admits = [&](NeigKind kind) {
        return !filter || filter->Admits(Elvo::ElementType::Symb, kind);
    };

    // The floor plan shows only what reaches the current story, and the pointer finds only what it shows.
    const bool inFloorPlan = Views::Get().window == DatabaseType::FloorPlan;
    std::vector<Snap> snaps;
    // The search uses the plan position alone; height comes in later, when the probe measures.
    for (const auto& element : FindElementsInPlan(position.plan, SnapDistance)) {
        const SymbolRef symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
        if (!symbol || AttributeSet::Current().LayerHasFlag(symbol->GetLayer(), BexelAttr::Layer::Hidden))
            continue;
        if (inFloorPlan && !ReachesCurrentStory(*symbol)) continue;

        std::optional<Snap> snap;
        if (admits(hotspotKind)) snap = SnapToHotspot(symbol, probe, hotspotKind);
        // Lines are tried only when no hotspot is in reach, so a hotspot at the edge of reach
        // beats a line right under the pointer.
        if (!snap && admits(lineKind)) snap = SnapToLine(symbol, probe, lineKind);
        if (snap) snaps.push_back(std::move(*snap));
    }
    // Stable, so that within each group the order found is kept, which later decides between
    // equally near snaps.
    std::ranges::stable_partition(snaps, [](const Snap& snap) { return !snap.record.IsOnNeig(); });
    return snaps;
}

std::optional<Snap> FindSnapInWindow(const PointerPosition& position)
{
    const Views& views = Views::Get();
    // A window that is neither 3D nor the floor plan offers no snaps.
    if (!views.In3D() && views.window != DatabaseType::FloorPlan) return std::nullopt;

    const SnapSpace space = views.In3D() ? SnapSpace::Model : SnapSpace::Plan;
    const std::vector<Snap> snaps = FindSnaps(position, space);
    const Probe probe(position, space);
    NearestSnap nearest(probe);
    // Only snaps of the same group as the first compete, so one with IsOnNeig set cannot win on
    // distance while one without it exists. An empty list never reaches front().
    for (const Snap& snap : snaps)
        if (snap.record.IsOnNeig() == snaps.front().record.IsOnNeig()) nearest.Offer(snap);
    return nearest.Get();
}

}  // namespace Standin
