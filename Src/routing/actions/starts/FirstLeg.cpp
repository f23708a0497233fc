/*
 * Offers the standard turns that a run can take from an open port and shows the user which one the
 * cursor picks. GetStandardBends builds the table, BendMatch::Match tests a point against it, and
 * the Drawer applies that test to the cursor at every Draw. The Drawer keeps only references to
 * the settings, the chain and the table, so these must outlive it.
 */
#include "routing/actions/starts/FirstLeg.h"

#include "routing/CurrentRoutingData.h"
#include "routing/feedback/ProbeBend.h"
#include "routing/run/PreRoutingChain.h"
#include "topology/Port.h"
#include "ui/preferences/MEPPreferences.h"
#include "utility/DatabaseContext.h"
#include "utility/feedback/Outlines.h"
#include "utility/ports/PortUnderCursor.h"

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

std::vector<StandardBend> GetStandardBends(const CurrentRoutingData& routingData)
{
    // This is a copy, so adding the angle for straight on does not change the preferences.
    std::vector<double> angles = UI::MEPPreferences::Instance().bendAngles;
    angles.push_back(0.0);
    const std::vector<double> legLengths = GetBendLegLengths(routingData, angles, /*portIndex=*/0);

    std::vector<StandardBend> bends;
    for (std::size_t i = 0; i < legLengths.size(); ++i) bends.push_back({angles[i], legLengths[i]});
    return bends;
}

std::optional<BendMatch> BendMatch::Match(const std::vector<StandardBend>& bends,
                                          const Topology::ConstPortRef& port, const BasicPoint& point)
{
    const BasicPoint position = port->GetPosition();
    const Vector3 axis = port->GetDirection();
    for (const StandardBend& bend : bends) {
        // With a leg of 300 and a right angle, a port at the origin facing +X puts the corner at
        // (300, 0). The point (300, 500) then lies at a right angle to the axis and matches.
        const BasicPoint corner = position + axis * bend.legLength;
        if (Kelvra::IsEqualWithin(axis.AngleTo(point - corner), bend.angle)) return BendMatch{bend, corner};
    }
    return std::nullopt;
}

LocalCorrectionFilter::LocalCorrectionFilter(const CurrentRoutingData& settings)
    : isFloorPlan(Utility::IsFloorPlanDatabase()), routingData(settings)
{
}

void LocalCorrectionFilter::Filter(BasicPoint& /*previous*/, BasicPoint& point)
{
    if (!isFloorPlan) return;
    Utility::PortUnderCursor ports;
    point.z = ports.Find(point) ? ports.GetFirst()->GetPosition().z : routingData.GetElevation();
}

Drawer::Drawer(const CurrentRoutingData& settings, const PreRoutingChain& startChain,
               const std::vector<StandardBend>& standardBends)
    : routingData(settings), chain(startChain), bends(standardBends)
{
}

void Drawer::Draw(const BasicPoint& /*previous*/, const BasicPoint& cursor)
{
    const Topology::PortRef port = chain.GetOpenPort();
    const BasicPoint levelCursor{cursor.x, cursor.y, routingData.GetElevation()};

    if (const std::optional<BendMatch> match = FindBendForCursor(levelCursor)) {
        const Vector3 leg = (levelCursor - match->corner).Normalized();
        // The outlet lies one leg beyond the corner, as the port lies one leg before it. Straight
        // on has no leg, so the first box has no length and the second starts at the port.
        const Ring outlet = GetSectionRing(match->corner + leg * match->bend.legLength, leg);
        DrawBox(GetSectionRing(port->GetPosition(), port->GetDirection()), outlet);
        DrawBox(outlet, GetSectionRing(levelCursor, leg));
    } else {
        drawContext.DrawLine(port->GetPosition(), cursor);
    }
    chain.DrawAll();
}

std::optional<BendMatch> Drawer::FindBendForCursor(const BasicPoint& cursor) const
{
    const Topology::PortRef port = chain.GetOpenPort();
    const BasicPoint position = port->GetPosition();
    if (cursor.IsEqual(position) || !Kelvra::IsEqualWithin(cursor.z, position.z)) return std::nullopt;

    std::vector<StandardBend> inReach = bends;
    // A bend needs its whole leg before it can turn: with the cursor 200 from the port, one with a
    // leg of 300 is dropped.
    std::erase_if(inReach, [distance = position.DistanceTo(cursor)](const StandardBend& bend) {
        return Kelvra::IsLessWithin(distance, bend.legLength);
    });
    return BendMatch::Match(inReach, port, cursor);
}

Drawer::Ring Drawer::GetSectionRing(const BasicPoint& centre, const Vector3& direction) const
{
    const Vector3 side = direction.Cross(Kelvra::UnitZ).Normalized() * (routingData.GetWidth() / 2.0);
    const Vector3 up = Kelvra::UnitZ * (routingData.GetHeight() / 2.0);
    // Seen along the direction: upper left, upper right, lower right, lower left. DrawBox joins
    // equal indices, so all rings must keep this order.
    return {centre - side + up, centre + side + up, centre + side - up, centre - side - up};
}

void Drawer::DrawBox(const Ring& from, const Ring& to)
{
    Utility::DrawEightPointBox(std::array{from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3]});
}

}  // namespace Routing
