/*
 * Keeps a bend's angle, type, radius and throats as library part parameters, and derives its
 * corner and leg lengths. The corner comes from the positions of the ports, while a leg length
 * comes from the parameters and the width of port 0. The two therefore agree only once the ports
 * have followed a changed parameter. Sizes are set on both ends alike.
 */
#include "objectmodel/fittings/Bend.h"

#include "geometry/InfiniteLine.h"
#include "geometry/services/IndexedStrings.h"
#include "host/elements/Symb.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "utility/feedback/Outlines.h"

#include <cmath>

namespace ObjectModel {

namespace {

constexpr int BendTypeNameList = 6016;

constexpr double DegreesPerRadian = 180.0 / Kelvra::Pi;
constexpr double RadiansPerDegree = Kelvra::Pi / 180.0;

Kelvra::InfiniteLine GetAxisOf(const Topology::ConstPortRef& port)
{
    return Kelvra::InfiniteLine::InfiniteLineAlong(port->GetPosition(), port->GetDirection());
}

}  // namespace

std::string GetBendTypeName(BendType type)
{
    return LoadIndexedString(BendTypeNameList, type);
}

Ledra::Ref<Bend> Bend::CreateAtPort(const ConstPortRef& port, bool updateSymbol)
{
    if (!port) return nullptr;
    const auto bend = Utility::CreateDefaultBend(Utility::GetDomainSubtypeTable(port->GetDomain()));
    if (bend) StandOnPort(*bend, port, updateSymbol);
    return bend;
}

double Bend::GetBendAngle() const
{
    // The parameter is kept in degrees: a stored 90 is returned as about 1.571, and SetBendAngle
    // converts back.
    return GetNumParam(GetAddParPtr(), Param::BendAngle) * RadiansPerDegree;
}

void Bend::SetBendAngle(double angle)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::BendAngle, angle * DegreesPerRadian); });
}

BendType Bend::GetType() const
{
    return static_cast<BendType>(GetIntParam(GetAddParPtr(), Param::BendTypeId));
}

void Bend::SetBendTypeId(BendType type)
{
    ModifyParams(
        [&](Params& params) { SetIntParam(params, Param::BendTypeId, static_cast<std::int32_t>(type)); });
}

BendStyle Bend::GetBendStyleId() const
{
    return static_cast<BendStyle>(GetIntParam(GetAddParPtr(), Param::BendStyleId));
}

double Bend::GetBendRadius() const
{
    return GetNumParam(GetAddParPtr(), Param::BendRadius);
}

double Bend::GetThroatLength1() const
{
    return GetNumParam(GetAddParPtr(), "ConThroatLength_1");
}

double Bend::GetThroatLength2() const
{
    return GetNumParam(GetAddParPtr(), "ConThroatLength_2");
}

Kelvra::BasicPoint Bend::GetControlPoint() const
{
    // Without both end ports there are no axes to intersect, and the answer is a default point.
    if (!HasEndPorts(*this)) return {};
    return GetAxisOf(GetConstPort(0)).Intersect(GetAxisOf(GetConstPort(1))).value_or(Kelvra::BasicPoint());
}

double Bend::GetLegLength(int portIndex) const
{
    // In a radius bend the leg is the radius times the tangent of half the angle: radius 300 gives
    // 300 at 90 degrees and about 173 at 60.
    const double tangent = std::tan(GetBendAngle() / 2.0);
    if (GetBendStyleId() != BendStyle::Throat) return GetBendRadius() * tangent;
    const double throat = portIndex == 0 ? GetThroatLength1() : GetThroatLength2();
    // A throat is measured at the inner side, so half the width is added to reach the axis: throat
    // 100 and width 400 at 90 degrees give 100 + 200 = 300. Port 0's width serves for both legs.
    return throat + tangent * GetConstPort(0)->GetWidth() / 2.0;
}

Kelvra::BasicPoint Bend::GetReferencePoint() const
{
    return GetControlPoint();
}

void Bend::RefreshReferenceZ()
{
    if (BexelElem::Symb* element = GetConstSymbol().ModifyLogicalConst())
        element->SetReferenceZValue(GetControlPoint().z);
}

void Bend::SetReferenceZToCorner()
{
    if (const auto element = GetSymbol()) element->SetReferenceZValue(GetControlPoint().z);
}

void Bend::SetShape(Topology::Shape shape)
{
    SetEndShapes(*this, shape);
}

void Bend::SetWidth(double width)
{
    SetEndWidths(*this, width);
}

void Bend::SetHeight(double height)
{
    SetEndHeights(*this, height);
}

void Bend::MatchSizeToPort(const PortRef&, const ConstPortRef& target, bool swapSizes)
{
    // Both ends take the target's size, whichever port is joined.
    MatchEndsToPort(*this, target, swapSizes);
}

PortCandidates Bend::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    // Joined by port 1, the bend carries half a turn of extra roll; joined by port 0, none.
    return PlaceAtAllowedRolls(ownPort, target, ownPort->GetIndex() == 1 ? Kelvra::Pi : 0.0);
}

std::vector<double> Bend::GetAllowedRollAngles(const Topology::PortAxes&, double baseRoll,
                                               const std::vector<double>&) const
{
    // The excluded rolls are not consulted here.
    return AllQuarterTurns(baseRoll);
}

Topology::ConstPortRef Bend::GetConstOppositePort(const ConstPortRef&) const
{
    return nullptr;
}

void Bend::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

double PipeBend::GetLegLength(int portIndex) const
{
    // Each leg adds the connector of its own port: a leg of 300 with a connector of 20 gives 320.
    return Bend::GetLegLength(portIndex) + GetConstPort(portIndex)->GetConnectorDimension();
}

}  // namespace ObjectModel
