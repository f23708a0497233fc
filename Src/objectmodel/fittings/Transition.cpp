/*
 * Sizes, compares and places a fitting whose two ends carry separate shapes and dimensions.
 * Straight length and offsets are part parameters, while shape, width and height are written
 * straight to port 0 or port 1; a size setter whose port is missing does nothing. The larger end
 * is found as the one opposite the smaller, so both answers rest on a single comparison. The
 * cable-carrier variant adds rules for cover, height and roll when it meets another port.
 */
#include "objectmodel/fittings/Transition.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "utility/feedback/Outlines.h"

#include <algorithm>

namespace ObjectModel {

using Topology::Shape;

namespace {

double GetLargerDimension(const Topology::Port& port)
{
    return std::max(port.GetWidth(), port.GetHeight());
}

/// Orders sections of the same dimension by how much of it they fill.
int GetShapeRank(Shape shape)
{
    switch (shape) {
    case Shape::Circle: return 0;
    case Shape::Oval: return 1;
    case Shape::Rectangle: return 2;
    }
    // A shape value outside the three cases ranks as the fullest, so it loses a tie for the
    // smaller end.
    return 3;
}

}  // namespace

double Transition::GetStraightLength() const
{
    return GetNumParam(GetAddParPtr(), Param::StraightLength);
}

double Transition::GetOffsetY() const
{
    return GetNumParam(GetAddParPtr(), Param::OffsetY);
}

double Transition::GetOffsetZ() const
{
    return GetNumParam(GetAddParPtr(), Param::OffsetZ);
}

void Transition::SetOffsetY(double offset)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::OffsetY, offset); });
}

void Transition::SetOffsetZ(double offset)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::OffsetZ, offset); });
}

void Transition::SetFirstPortShape(Shape shape)
{
    if (const PortRef port = GetPort(0)) port->SetShape(shape);
}

void Transition::SetWidth(double width)
{
    if (const PortRef port = GetPort(0)) port->SetWidth(width);
}

void Transition::SetHeight(double height)
{
    if (const PortRef port = GetPort(0)) port->SetHeight(height);
}

void Transition::SetSecondPortShape(Shape shape)
{
    if (const PortRef port = GetPort(1)) port->SetShape(shape);
}

void Transition::SetSecondPortWidth(double width)
{
    if (const PortRef port = GetPort(1)) port->SetWidth(width);
}

void Transition::SetSecondPortHeight(double height)
{
    if (const PortRef port = GetPort(1)) port->SetHeight(height);
}

Topology::ConstPortRef Transition::GetSmallerEndPort() const
{
    const ConstPortRef first = GetConstPort(0);
    const ConstPortRef second = GetConstPort(1);
    if (!first || !second) return nullptr;

    // Dimensions that differ by no more than the tolerance count as equal, and the shape then
    // decides. A 300 x 200 rectangle on port 0 against a 300 circle on port 1 gives excess 0 and
    // ranks 2 > 0, so port 1 is the smaller end. Two rectangles of 300 x 200 and 250 x 300 also
    // tie, with equal ranks, and port 0 is returned.
    const double excess = GetLargerDimension(*first) - GetLargerDimension(*second);
    if (!Kelvra::IsZeroWithin(excess)) return excess < 0.0 ? first : second;
    return GetShapeRank(first->GetShape()) > GetShapeRank(second->GetShape()) ? second : first;
}

Topology::ConstPortRef Transition::GetLargerEndPort() const
{
    return GetConstOtherEndPort(GetSmallerEndPort());
}

Topology::ConstPortRef Transition::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

void Transition::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

PortCandidates CableCarrierTransition::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    AdoptCoverOf(target->GetOwner());
    return PlaceAtAllowedRolls(ownPort, target, /*extraRoll=*/0.0);
}

void CableCarrierTransition::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target,
                                             bool swapSizes)
{
    ownPort->AdoptSettingsFrom(target, swapSizes);
    // SetHeight writes port 0 only, so matching port 1 carries the same height over to the other
    // end. With swapped sizes, a target 300 wide and 100 high gives port 0 a height of 300.
    // Matching port 0 leaves port 1 as it is.
    if (ownPort != GetPort(0)) SetHeight(swapSizes ? target->GetWidth() : target->GetHeight());
}

std::vector<double> CableCarrierTransition::GetAllowedRollAngles(const Topology::PortAxes& target,
                                                                 double baseRoll,
                                                                 const std::vector<double>& excluded) const
{
    // A run that goes straight up or down gets no roll at all. Otherwise a single turn count is
    // offered: none if the target's width direction is already level, one quarter turn if it is
    // not.
    if (IsPlumb(target.direction)) return {};
    return QuarterTurns(baseRoll, {IsLevel(target.widthDirection) ? 0 : 1}, excluded);
}

bool IsTransitionRef(const ConstMEPObjectRef& object)
{
    return Ledra::Is<Transition>(object);
}

}  // namespace ObjectModel
