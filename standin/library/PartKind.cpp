/*
 * Supplies the default hotspots of a kind and the helpers that draw an open tray. RungsBetween
 * spreads poses along a straight line, and MarkOpenTray turns a sequence of poses into rungs and
 * the rails that join them.
 */
#include "standin/library/PartKind.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Standin {

std::vector<Coord3> PartKind::GetHotspots(const PartParameters& part) const
{
    std::vector<Coord3> hotspots;
    // Parameter rows count from 1, whereas port numbers start at 0.
    for (int row = 1, count = part.GetPortCount(); row <= count; ++row)
        hotspots.push_back(part.Vector(Parameter::PortRows, row, PortColumn::Position));
    return hotspots;
}

void MarkOpenTray(const PartParameters& part, int port, const std::vector<Pose>& rungs, Markings& markings)
{
    constexpr double RailWidth = 0.02;
    if (part.GetDomain(port) != PartDomain::Tray || part.Flag(Parameter::Covered)) return;

    const Section section = part.GetSection(port);
    // A tray 0.3 wide gets rungs reaching 0.13 to each side. Below a width of 0.04 the clamp gives
    // 0, because a negative reach would swap the rung's ends.
    const double reach = std::max(0.0, section.width / 2 - RailWidth);
    for (double side : {-0.5, 0.5}) {
        // Starts afresh for each height, so no rail line joins the lower set of rungs to the upper
        // one.
        std::optional<Line> previous;
        for (const Pose& pose : rungs) {
            const Coord3 centre = pose.position + Coord3{0, 0, side * section.height};
            const Line rung{centre - reach * pose.widthDirection, centre + reach * pose.widthDirection};
            markings.AddLine(rung.start, rung.end);
            if (previous) {
                markings.AddLine(previous->start, rung.start);
                markings.AddLine(previous->end, rung.end);
            }
            previous = rung;
        }
    }
}

std::vector<Pose> RungsBetween(const Pose& from, Coord3 to)
{
    constexpr double Spacing = 0.2;
    constexpr double MostSteps = 500;
    // A length of 1.05 gives 5 steps of 0.21 and so 6 poses. The lower bound avoids dividing by
    // zero when both points coincide; beyond a length of about 100 the upper bound widens the
    // spacing instead of adding rungs.
    const double steps = std::clamp(std::round(Length(to - from.position) / Spacing), 1.0, MostSteps);
    std::vector<Pose> rungs;
    for (int i = 0; i <= steps; ++i)
        rungs.push_back(from.MovedTo(from.position + i / steps * (to - from.position)));
    return rungs;
}

}  // namespace Standin
