/*
 * Places an obstruction on a port or within a segment with a quarter turn of extra roll, and keeps
 * its two ends matched in size. The vertical kind also restricts the rolls by how the target's
 * width lies. Its reference height is computed from the ports, the frame and the obstruction
 * height, so it has to be refreshed after any of these changes.
 */
#include "objectmodel/fittings/Obstruction.h"

#include "host/elements/Symb.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "utility/feedback/Outlines.h"
#include "utility/placement/Candidates.h"
#include "utility/placement/SegmentInsertion.h"

namespace ObjectModel {

namespace {

constexpr std::string_view ObstructionHeight = "oHeight";

}  // namespace

PortCandidates Obstruction::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    // The same quarter turn is passed on insertion into a segment; the two have to stay equal for
    // both ways of placing to agree.
    return PlaceAtAllowedRolls(ownPort, target, Kelvra::HalfPi);
}

void Obstruction::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    // The opposite end is matched as well, so the run leaves in the size in which it entered.
    MatchPortAndOppositeTo(*this, ownPort, target, swapSizes);
}

InsertionCandidates
Obstruction::CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment,
                                        const Kelvra::BasicPoint& point,
                                        const std::optional<Kelvra::BasicPoint>& pointToAvoid)
{
    return InsertAtAllowedRolls(segment, point, pointToAvoid, Kelvra::HalfPi);
}

ErrorCode Obstruction::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    return Utility::InsertFittingIntoSegment(GetPort(1), segment);
}

std::vector<double> Obstruction::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                      const std::vector<double>& excluded) const
{
    return FlatRoll(target, baseRoll, excluded);
}

Topology::ConstPortRef Obstruction::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

void Obstruction::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

double VerticalObstruction::GetObstructionHeight() const
{
    return GetNumParam(GetAddParPtr(), ObstructionHeight);
}

void VerticalObstruction::SetObstructionHeight(double height)
{
    ModifyParams([&](Params& params) { SetNumParam(params, ObstructionHeight, height); });
}

void VerticalObstruction::UpdateReferenceZ()
{
    if (const auto element = GetSymbol()) element->SetReferenceZValue(ComputeReferenceZ());
}

void VerticalObstruction::RefreshReferenceZ()
{
    if (BexelElem::Symb* element = GetConstSymbol().ModifyLogicalConst())
        element->SetReferenceZValue(ComputeReferenceZ());
}

std::vector<double> VerticalObstruction::GetAllowedRollAngles(const Topology::PortAxes& target,
                                                              double baseRoll,
                                                              const std::vector<double>& excluded) const
{
    // A width direction that leans, neither level nor plumb, allows no roll at all, and so no
    // candidate.
    if (!IsLevel(target.widthDirection) && !IsPlumb(target.widthDirection)) return {};
    return FlatRollsBothWays(target, baseRoll, excluded);
}

bool VerticalObstruction::IsFrameUpright() const
{
    const PositionAxes axes = GetPositionAxes();
    // The cross product is the frame's third axis. Axes (1,0,0) and (0,1,0) give z = 1, which is
    // upright; with (0,-1,0) as the second, z is -1 and the obstruction hangs upside down.
    return Kelvra::IsPositiveWithin(axes.first.Cross(axes.second).Normalized().z);
}

// With port 0 at 3000, a level exit and a height of 600, the crown is at 3600 and the result is
// (3000 + 3000 + 3600) / 3 = 3200. Upside down the crown is at 2400 and the result is 2800.
double VerticalObstruction::ComputeReferenceZ() const
{
    const Kelvra::BasicPoint start = GetConstPort(0)->GetPosition();
    const ConstPortRef exit = GetConstPort(1);
    // The exit's height is taken from its distance and the slope of its direction; a level exit
    // has z = 0 and adds nothing.
    const double exitZ = start.z + start.DistanceTo(exit->GetPosition()) * exit->GetDirection().z;
    const double crownZ = exitZ + (IsFrameUpright() ? GetObstructionHeight() : -GetObstructionHeight());
    // Port 0's height counts twice and the crown once: on the level runs where a vertical obstruction can
    // stand, that is the mean of its two ends and its crown.
    return (start.z + start.z + crownZ) / 3.0;
}

}  // namespace ObjectModel
