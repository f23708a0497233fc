#include "routing/filters/RigidRouteFilter.h"

#include "routing/CurrentRoutingData.h"
#include "routing/filters/AngleTests.h"
#include "routing/path/RouteSegments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Routing {

using namespace Kelvra;
using Field = CurrentRoutingDataFields;
using UI::RoutingMessage;

namespace {

SectionDescriptor Turned(SectionDescriptor section)
{
    section.SwapWidthHeight();
    return section;
}

/// The alignment with which the segment was joined to the one before it, told from the anchors that stay in
/// place when it takes that one's section.
int FindMatchingReference(const Segment& segment)
{
    // Rows and columns of the anchors; the middle one is preferred, and the last is what remains.
    constexpr int FirstLine = 0;
    constexpr int MiddleLine = 1;
    constexpr int LastLine = 2;
    const auto findLine = [&](int (*lineOf)(int)) {
        for (const int line : {MiddleLine, FirstLine}) {
            for (int anchor = 0; anchor < AlignmentCount; ++anchor) {
                const bool stays = segment.GetClickedFrame().GetStart(anchor).IsEqual(
                    segment.GetStartJointFrame().GetStart(anchor));
                if (stays && lineOf(anchor) == line) return line;
            }
        }
        return LastLine;
    };
    return Anchor::At(findLine(&Anchor::Row), findLine(&Anchor::Column));
}

/// Where the centre line of the path's last segment begins: at the corner of the bend before it.
BasicPoint FindLastCorner(const RouteSegments& path)
{
    const Segment& last = *path.LastSegment();
    const Segment* before = path.SecondLastSegment();
    if (!before) return last.GetClickedFrame().GetStart();

    const bool afterBend = last.GetSection().transitionRule == TransitionRule::AfterBend;
    const BasicLine incoming = (afterBend ? before->GetClickedFrame() : before->GetEndJointFrame()).GetAxis();
    const BasicLine outgoing = (afterBend ? last.GetStartJointFrame() : last.GetClickedFrame()).GetAxis();
    if (incoming.IsParallel(outgoing)) return outgoing.GetStart();
    return outgoing.Intersect(incoming).value_or(incoming.GetEnd());
}

/// The distance from `from` to `to` on a line along `direction`, negative where `to` lies behind `from`.
double DistanceAlong(const Vector3& direction, const BasicPoint& from, const BasicPoint& to)
{
    const double distance = from.DistanceTo(to);
    return (to - from).Dot(direction) < 0.0 ? -distance : distance;
}

/// Fittings may touch, but what lies between them must be long enough for a straight.
bool IsTooShortForStraight(double length, const StraightModel& straight)
{
    return IsPositiveWithin(length) &&
           IsLessWithin(length, straight.GetMinimumLength(/*includeMaleEnds=*/false));
}

}  // namespace

void RigidRouteFilter::Reset()
{
    GeneralFilter::Reset();
    straightStale = bendsStale = transitionsStale = true;
    PrepareLastNode();
}

void RigidRouteFilter::Update(const CurrentRoutingData& data, const RoutingFieldMask& changed)
{
    GeneralFilter::Update(data, changed);

    const bool sectionChanged = std::ranges::any_of(
        std::initializer_list<Field>{Field::Shape, Field::Width, Field::Height, Field::Alignment},
        [&](Field field) { return changed.Test(field); });
    // The rule decides which of the two sections the bend gets.
    const bool jointChanged = sectionChanged || changed.Test(Field::TransitionRule);
    if (!jointChanged && !changed.Test(Field::BendType)) return;

    bendsStale = true;
    transitionsStale |= jointChanged;
    ForgetAcceptedPoint();
}

bool RigidRouteFilter::IsFirstSegment() const
{
    return !path.HasSegments();
}

bool RigidRouteFilter::CheckFirstSegment()
{
    if (!GeneralFilter::CheckFirstSegment()) return false;
    ShowRoutingMessage({});
    return true;
}

double RigidRouteFilter::GetMinimumFirstLength() const
{
    return straight.GetMinimumLength(/*includeMaleEnds=*/true);
}

void RigidRouteFilter::ApplyPendingRefreshes()
{
    if (std::exchange(straightStale, false)) straight = StraightModel(routingData, routingData.GetSection());
    if (IsFirstSegment()) return;
    if (std::exchange(bendsStale, false)) RefreshBends();
    if (std::exchange(transitionsStale, false)) RefreshTransitions();
}

void RigidRouteFilter::RefreshBends()
{
    bend.Make(routingData, GetBendSection(), /*turned=*/false);
    turnedBend.Make(routingData, GetBendSection(), /*turned=*/true);
}

void RigidRouteFilter::RefreshTransitions()
{
    const Segment& last = *path.LastSegment();
    const SectionDescriptor& from = last.GetSection();
    const SectionDescriptor& to = routingData.GetSection();
    const bool onRiser = last.IsVertical() && to.transitionRule == TransitionRule::BeforeBend;
    const int alignment = onRiser ? CentreAlignment : routingData.GetAlignment();

    transitionLength = from != to ? MeasureTransition(routingData, from, to, alignment) : 0.0;
    turnedTransitionLength = last.IsVertical() && from != Turned(to)
                                 ? MeasureTransition(routingData, from, Turned(to), alignment)
                                 : 0.0;
}

void RigidRouteFilter::PrepareLastNode()
{
    consumedLength = 0.0;
    const Segment* last = path.LastSegment();
    if (!last) return;
    const SectionDescriptor& section = last->GetSection();
    lastStraight = StraightModel(routingData, section);

    const Segment* before = path.SecondLastSegment();
    if (!before) return;
    const Vector3 direction = last->GetClickedFrame().GetVector();
    const NodeFittings fittings = AnalyseNodeFittings({*before, section, direction});
    const double angle = direction.AngleTo(before->GetClickedFrame().GetVector());
    const bool afterBend = section.transitionRule == TransitionRule::AfterBend;

    if (!IsZeroWithin(angle)) {
        BendModel lastBend;
        lastBend.Make(routingData, afterBend ? before->GetSection() : section, fittings.turnedBend);
        consumedLength += lastBend.GetLegLength(1, angle);
    }
    if (fittings.transitionNeeded && (afterBend || IsZeroWithin(angle)))
        consumedLength += MeasureTransition(routingData, before->GetSection(),
                                            fittings.turnedTransition ? Turned(section) : section,
                                            FindMatchingReference(*last));
}

void RigidRouteFilter::ApplyRules()
{
    const bool continues = SnapToContinuation();
    if (!continues) RestrictDirections();
    if (leg.rejected) return;
    if (IsEqualWithin(GetTurnAngle(), Pi)) return Reject(RoutingMessage::Turnback);
    if (!continues && !GetCentreLinesAtBend().Meet())
        return Reject(RoutingMessage::AlignmentProhibitsSegment, /*force=*/true);

    const Lengths available = MeasureAvailableLengths();
    const Lengths fittings = MeasureFittings();
    CheckPreviousSegment(available.previous - consumedLength - fittings.previous);
    if (leg.rejected) return;
    // Without fittings a continuation only lengthens the last straight.
    FitNewSegment(available.current - fittings.current,
                  /*mayBeShort=*/continues && IsZeroWithin(fittings.current));
}

BasicLine RigidRouteFilter::GetPreviousLine() const
{
    return path.LastSegment()->NewAnchorLine(routingData.GetAlignment());
}

Vector3 RigidRouteFilter::GetPreviousVector() const
{
    return path.LastSegment()->GetClickedFrame().GetVector();
}

const SectionDescriptor& RigidRouteFilter::GetBendSection() const
{
    return routingData.GetTransitionRule() == TransitionRule::AfterBend ? path.LastSegment()->GetSection()
                                                                        : routingData.GetSection();
}

double RigidRouteFilter::GetTurnAngle() const
{
    return GetPreviousVector().AngleTo(leg.direction);
}

/// Answers whether the leg goes straight on, be it by the snap or by itself. A leg that the construction
/// method would not keep, as one continued from a fall at a constant elevation, is not snapped: its node
/// would be refused, and the click put back on the last node would finish the route.
///
/// A snapped leg goes on from the end of the last segment, also where the alignment filter has moved the
/// node to bring the centre line of a turning leg onto the last one: from there it would run beside the last
/// segment instead of on along it.
bool RigidRouteFilter::SnapToContinuation()
{
    if (!IsWithinSnapAngle(AngleTolerance, GetTurnAngle()) || !IsPlacedFreely())
        return IsZeroWithin(GetTurnAngle());

    const BasicPoint alignedStart = std::exchange(leg.start, path.GetCurrentNode(routingData.GetAlignment()));
    if (!KeepsToConstructionMethod(GetPreviousVector().Normalized() * leg.length)) {
        leg.start = alignedStart;
        return IsZeroWithin(GetTurnAngle());
    }
    Redirect(GetPreviousVector(), RoutingMessage::SnappedToContinuation);
    return true;
}

void RigidRouteFilter::Redirect(const Vector3& direction, RoutingMessage message)
{
    ShowRoutingMessage(message);
    leg.direction = direction;
    leg.length = leg.raw.Dot(direction.Normalized());
    leg.modified = true;
    leg.rejected = IsZeroWithin(leg.length);
}

/// A node that lies on the line only within the tolerance still leaves along it, without a word: the rules
/// further on may move it out along its direction, and the hair of a turn that it then makes in plan would
/// stand the bend beyond neither square nor parallel to what it joins.
void RigidRouteFilter::LayOntoPlanLine(const BasicLine& line)
{
    BasicPoint node = line.ProjectPoint(leg.start + leg.direction);
    node.z = leg.start.z + leg.direction.z;
    const Vector3 along = node - leg.start;
    if (IsZeroWithin(along.GetLength()) ||
        along.Normalized().IsParallel(leg.direction.Normalized(), Kelvra::FineTolerance))
        return;
    leg.direction = along;
    leg.length = along.GetLength();
    leg.modified = true;
}

void RigidRouteFilter::RestrictToPlanLine(const BasicPoint& from, const BasicPoint& to)
{
    const BasicLine line({from.x, from.y, 0.0}, {to.x, to.y, 0.0});
    const BasicPoint wanted = leg.start + leg.direction;
    if (line.ClassifyPointInPlan(wanted)) {
        LayOntoPlanLine(line);
        return;
    }

    BasicPoint node = line.ProjectPoint(wanted);
    const bool sloped = routingData.GetConstructionMethod() == ConstructionMethod::ConstantSlope;
    node.z =
        sloped ? leg.start.z + std::tan(routingData.GetSlope()) * leg.start.PlanDistanceTo(node) : wanted.z;

    ShowRoutingMessage(RoutingMessage::RestrictedToTwoDirections);
    leg.direction = node - leg.start;
    leg.length = leg.direction.GetLength();
    leg.modified = true;
    leg.rejected = IsZeroWithin(leg.length);
}

/// The anchor lines meet at the node, but off the centre the centre lines that the bend joins may pass each
/// other: where the new leg's width side turns over, or where it leaves a riser across its faces.
bool RigidRouteFilter::CentreLines::Meet() const
{
    return previous.IsParallel(current) || previous.Intersect(current).has_value();
}

RigidRouteFilter::CentreLines RigidRouteFilter::GetCentreLinesAtBend() const
{
    const auto centreLineAtBend = [&](const BasicPoint& from, const BasicPoint& to) {
        return ComputeSectionFrameWithAzimuth(from, to, path.LastAzimuth(), GetBendSection(),
                                              routingData.GetAlignment())
            .GetAxis();
    };
    const BasicLine clicked = GetPreviousLine();
    return {centreLineAtBend(clicked.GetStart(), clicked.GetEnd()),
            centreLineAtBend(leg.start, leg.start + leg.direction.Normalized() * leg.length)};
}

RigidRouteFilter::Lengths RigidRouteFilter::MeasureAvailableLengths() const
{
    const auto [previous, current] = GetCentreLinesAtBend();
    const BasicPoint lastCorner = previous.ProjectPoint(FindLastCorner(path));
    const BasicPoint corner = previous.Intersect(current).value_or(previous.GetEnd());
    // Off the centre the corner may lie behind the last one, or, where the leg turns far back, beyond the
    // leg's end: the straight there would have to run backwards, which leaves less room than none.
    return {DistanceAlong(previous.GetDirection(), lastCorner, corner),
            DistanceAlong(current.GetDirection(), corner, current.GetEnd())};
}

RigidRouteFilter::Lengths RigidRouteFilter::MeasureFittings() const
{
    const NodeFittings fittings =
        AnalyseNodeFittings({*path.LastSegment(), routingData.GetSection(), leg.direction});
    const double angle = GetTurnAngle();
    const BendModel& model = fittings.turnedBend ? turnedBend : bend;
    Lengths lengths{model.GetLegLength(0, angle), model.GetLegLength(1, angle)};

    if (fittings.transitionNeeded) {
        const bool beforeBend =
            routingData.GetTransitionRule() == TransitionRule::BeforeBend && !IsZeroWithin(angle);
        (beforeBend ? lengths.previous : lengths.current) +=
            fittings.turnedTransition ? turnedTransitionLength : transitionLength;
    }
    return lengths;
}

void RigidRouteFilter::CheckPreviousSegment(double straightLength)
{
    if (IsNegativeWithin(straightLength) || IsTooShortForStraight(straightLength, lastStraight))
        Reject(RoutingMessage::NoRoomInPreviousSegment, /*force=*/true);
    else if (straightLength > GetMaximumSegmentLength())
        Reject(RoutingMessage::PlumbTooLong, /*force=*/true);
}

/// Pushes the node out until its fittings and a straight, if any, have room, or pulls it back in.
void RigidRouteFilter::FitNewSegment(double straightLength, bool mayBeShort)
{
    if (IsNegativeWithin(straightLength)) {
        ShowRoutingMessage(RoutingMessage::NoRoomInCurrentSegment);
        leg.length -= straightLength;
    } else if (!mayBeShort && IsTooShortForStraight(straightLength, straight)) {
        ShowRoutingMessage(RoutingMessage::NoRoomInCurrentSegment);
        leg.length += straight.GetMinimumLength(/*includeMaleEnds=*/false) - straightLength;
    } else if (straightLength > GetMaximumSegmentLength()) {
        ShowRoutingMessage(RoutingMessage::PlumbTooLong, /*force=*/true);
        leg.length = GetMaximumSegmentLength();
    } else {
        return;
    }
    leg.modified = true;
}

}  // namespace Routing
