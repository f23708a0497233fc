/*
 * Sizes, rolls and inserts fittings that carry a branch on a run. Several Junction operations take
 * effect only if port 0 is a pipe connector, while ShapedJunction replaces the sizing and
 * insertion ones with versions that skip this test. When a port is matched to a target, a run end
 * resizes through MatchEndsToPort, whereas a branch takes the target's settings and GrowForBranch
 * then enlarges a run that is too small for it. SweptJunction brings its own rules for roll.
 */
#include "objectmodel/junctions/Junction.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"
#include "utility/feedback/Outlines.h"
#include "utility/input/DirectionSelector.h"
#include "utility/placement/Candidates.h"
#include "utility/placement/SegmentInsertion.h"

namespace ObjectModel {

using namespace Kelvra;

double Junction::GetStraightLength() const
{
    return GetNumParam(GetAddParPtr(), Param::StraightLength);
}

void Junction::SetStraightLength(double length)
{
    // For other connectors the call is silently ignored. WriteStraightLength has no such test,
    // which is why ShapedJunction's setter goes through it.
    if (IsPipeJunction()) WriteStraightLength(length);
}

void Junction::WriteStraightLength(double length)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::StraightLength, length); });
}

double Junction::GetHeight() const
{
    return GetConstPort(0)->GetHeight();
}

void Junction::SetHeight(double height)
{
    SetEndHeights(*this, height);
}

double Junction::GetBranchOffset() const
{
    return IsPipeJunction() ? GetNumParam(GetAddParPtr(), "BranchOffsetX") : 0.0;
}

BasicPoint Junction::GetReferencePoint() const
{
    const ConstPortRef branch = GetConstPort(BranchPortIndex);
    const ConstPortRef exit = GetConstOppositePort(GetConstPort(0));
    if (!branch || !exit) return Fitting::GetReferencePoint();

    const BasicLine run(GetConstPort(0)->GetPosition(), exit->GetPosition());
    // The reference point is where the branch axis, extended both ways, meets the run. With a run
    // from (0, 0) to (10, 0) and a branch at (4, 3) pointing along y, it is (4, 0). If the lines
    // do not meet, or ClassifyPoint turns the crossing down, the base class's point is used
    // instead.
    const auto crossing =
        run.Intersect(InfiniteLine::InfiniteLineAlong(branch->GetPosition(), branch->GetDirection()));
    return crossing && run.ClassifyPoint(*crossing) ? *crossing : Fitting::GetReferencePoint();
}

bool Junction::ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports)
{
    std::vector<PortRef> completed = ports;
    AddLeadingPort(completed, GetPort(0), GetOppositePort(GetConstPort(0)));
    return Fitting::ResizePorts(size, completed);
}

void Junction::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    // On a duct junction only the touched port changes, and the next line ends the call. With
    // neither a duct nor a pipe connector on port 0, nothing changes.
    if (Topology::IsDuctConnectorRef(GetConstPort(0))) ownPort->AdoptSettingsFrom(target, swapSizes);
    if (!IsPipeJunction()) return;
    if (ownPort->GetIndex() < BranchPortIndex) return MatchEndsToPort(*this, target, swapSizes);

    ownPort->AdoptSettingsFrom(target, swapSizes);
    GrowForBranch(target->GetSize(), swapSizes);
}

PortCandidates Junction::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    return PlaceAtAllowedRolls(ownPort, target, GetExtraRoll(ownPort->GetIndex()));
}

InsertionCandidates Junction::CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment,
                                                         const BasicPoint& point,
                                                         const std::optional<BasicPoint>& pointToAvoid)
{
    // An empty result for other connectors agrees with InsertIntoSegment, which refuses them with
    // ErrBadData.
    return IsPipeJunction() ? InsertAtAllowedRolls(segment, point, pointToAvoid, Pi) : InsertionCandidates();
}

ErrorCode Junction::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    return IsPipeJunction() ? Utility::InsertFittingIntoSegment(ChooseInsertionPort(segment), segment)
                            : ErrBadData;
}

std::vector<double> Junction::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                   const std::vector<double>& excluded) const
{
    if (IsPipeJunction()) return AllQuarterTurns(baseRoll, excluded);
    // Ducts get a roll only if the target's width direction is level or plumb. A skewed target, or
    // a port 0 that is neither pipe nor duct, yields an empty list.
    const bool hasLevelSides = IsLevel(target.widthDirection) || IsPlumb(target.widthDirection);
    if (!Topology::IsDuctConnectorRef(GetConstPort(0)) || !hasLevelSides) return {};
    return FlatRoll(target, baseRoll, {});
}

bool Junction::AllowsReversedPlacement() const
{
    return true;
}

ErrorCode Junction::ChooseBranchSide(bool& keepFirst, const BasicPoint& point,
                                     std::optional<InputResult>* answer)
{
    const ConstPortRef branch = GetConstPort(BranchPortIndex);
    // Without a branch there is no side to choose, so the call succeeds and keepFirst stays as the
    // caller set it.
    if (!branch) return NoError;

    const ConstPortRef inlet = GetConstPort(0);
    // The selector's origin lies one full inlet width from the point, against the width direction:
    // 200 away for an inlet 200 wide.
    Utility::DirectionSelector selector({.origin = point - inlet->GetWidthDirection() * inlet->GetWidth(),
                                         .axis = inlet->GetWidthDirection(),
                                         .reference = -inlet->GetDirection(),
                                         .width = branch->GetWidth(),
                                         .height = branch->GetHeight(),
                                         .allowedAngles = {0.0, Pi}});
    std::size_t choice = 0;
    // The caller's optional is filled with NoUsablePoint before picking starts, so it holds a
    // value even if the selector writes none. An error returns before keepFirst is touched.
    if (const ErrorCode error =
            selector.Pick(choice, answer ? &answer->emplace(InputResult::NoUsablePoint) : nullptr))
        return error;
    keepFirst = choice == 0;
    return NoError;
}

double Junction::GetExtraRoll(int ownPortIndex) const
{
    // Port 0 and any port beyond the first branch get no extra half turn here; SweptJunction gives
    // one to every port but port 0.
    return ownPortIndex == 1 || ownPortIndex == BranchPortIndex ? Pi : 0.0;
}

Topology::PortRef Junction::ChooseInsertionPort(const Ledra::Ref<RigidSegment>& segment)
{
    const PortRef first = GetPort(0);
    const bool liesLikeSegment =
        first->GetDirection().IsCodirectional(segment->GetConstPort(0)->GetDirection());
    // Picks the run end that does not point the way the segment's port 0 does: if port 0 of the
    // junction is codirectional with it, the opposite port is taken.
    return liesLikeSegment ? GetOppositePort(first) : first;
}

void Junction::GrowForBranch(const Topology::PortSize& branch, bool swapSizes)
{
    // An unswapped branch takes up its width along the run and its height across it. For a 300 x
    // 100 branch on a run 250 long and 150 high, the length grows to 300 and the height stays;
    // with swapped sizes the needs are 100 and 300, so only the height grows. The run is never
    // made smaller.
    const double alongRun = swapSizes ? branch.height : branch.width;
    const double acrossRun = swapSizes ? branch.width : branch.height;
    if (IsLessWithin(GetStraightLength(), alongRun)) SetStraightLength(alongRun);
    if (IsLessWithin(GetHeight(), acrossRun)) SetHeight(acrossRun);
}

bool Junction::IsPipeJunction() const
{
    return Topology::IsPipeConnectorRef(GetConstPort(0));
}

double ShapedJunction::GetWidth() const
{
    return GetConstPort(0)->GetWidth();
}

void ShapedJunction::SetWidth(double width)
{
    SetEndWidths(*this, width);
}

void ShapedJunction::SetStraightLength(double length)
{
    WriteStraightLength(length);
}

void ShapedJunction::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    // Any port other than the first branch is treated as a run end, so both ends are matched and
    // no growth follows.
    if (ownPort->GetIndex() != BranchPortIndex) return MatchEndsToPort(*this, target, swapSizes);

    ownPort->AdoptSettingsFrom(target, swapSizes);
    Topology::PortSize branch = target->GetSize();
    // A round branch needs its width in both directions, so the height is overwritten before the
    // run is checked: a circle of width 200 asks for 200 along and 200 across.
    if (branch.shape == Topology::Shape::Circle) branch.height = branch.width;
    GrowForBranch(branch, swapSizes);
}

InsertionCandidates ShapedJunction::CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment,
                                                               const BasicPoint& point,
                                                               const std::optional<BasicPoint>& pointToAvoid)
{
    // No connector test here, so junctions that the base class would give an empty result can be
    // inserted too.
    return InsertAtAllowedRolls(segment, point, pointToAvoid, Pi);
}

ErrorCode ShapedJunction::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    return Utility::InsertFittingIntoSegment(ChooseInsertionPort(segment), segment);
}

void ShapedJunction::DrawFeedback() const
{
    Utility::DrawJunctionFeedback(Self());
}

std::vector<double> SweptJunction::GetAllowedRollAngles(const Topology::PortAxes&, double baseRoll,
                                                        const std::vector<double>& excluded) const
{
    // The target's axes play no part: the quarter turns are offered however the run lies, less the
    // excluded ones.
    return AllQuarterTurns(baseRoll, excluded);
}

double SweptJunction::GetExtraRoll(int ownPortIndex) const
{
    return ownPortIndex > 0 ? Pi : 0.0;
}

}  // namespace ObjectModel
