/*
 * Holds bends made from library parts to the geometry and the bend types that the module relies
 * on. DirectionTest fits each bend into the corner of two lines and checks where its control point
 * and port 1 land. ShapeConstraintTest switches the shape back and forth and checks which bend
 * type the part settles on after each regeneration. Both work on the elements that the base
 * fixture collects before the test and deletes after it.
 */
#include "objectmodel/fittings/Bend.h"
#include "Test/Assertions.h"
#include "Test/Fixtures.h"
#include "geometry/BasicLine.h"
#include "routing/assembly/RouteGeometry.h"
#include "topology/Port.h"

#include <array>

namespace Test {
namespace {

using namespace ObjectModel;
using Kelvra::BasicLine;
using Kelvra::BasicPoint;
using Topology::Shape;

std::string NameOf(BendType type)
{
    // Indexed by the numeric value of BendType, so the order must follow that enumeration. A value
    // past the end is written as a number, and so is a negative one, because the cast to an
    // unsigned type makes it huge.
    constexpr std::array Names{"dummy",
                               "Bend::Radius",
                               "Bend::SquareThroat",
                               "Bend::Mitered",
                               "Bend::Throat45WithHeel45",
                               "Bend::Throat45WithHeel90",
                               "Bend::Throat45WithRadiusHeel",
                               "Bend::RadiusThroatWithHeel45",
                               "Bend::Pleated",
                               "Bend::Stamped",
                               "Bend::Segmented",
                               "Bend::SegmentedStandingSteam"};
    const auto id = static_cast<std::size_t>(type);
    return id < Names.size() ? Names[id] : std::to_string(static_cast<int>(type));
}

// Moves a copy of the end against the line's direction: 0.25 back on the line from (0, 0, 0) to
// (1, 0, 0) gives (0.75, 0, 0).
BasicPoint BackFromEnd(const BasicLine& line, double distance)
{
    return BasicPoint(line.GetEnd()).MovePolar(-distance, line.GetAzimuth(), line.GetElevation());
}

void Reshape(const Ledra::Ref<Bend>& bend, Shape shape)
{
    bend->SetProgramFlag();
    bend->SetShape(shape);
    bend->Regenerate();
}

void AssertType(const Ledra::Ref<Bend>& bend, BendType expected, Where where = Where::current())
{
    AssertOfPart(bend->GetType() == expected, NameOfPart(bend) + "; bend type is: " + NameOf(bend->GetType()),
                 "bend->GetType()==" + NameOf(expected), where);
}

}  // namespace

BendTest::BendTest() : ElementFixture{Subtype::DuctBend, Subtype::PipeBend, Subtype::CableCarrierBend} {}

void BendTest::DirectionTest()
{
    const BasicPoint corner{1.0, 0.0, 0.0};
    const BasicLine lineInPort0({0.0, 0.0, 0.0}, corner);
    const BasicLine lineOutPort1({3.0, 4.0, 0.0}, corner);
    const Kelvra::Vector3 axis = lineInPort0.GetDirection().Normalized().SnapToAxis();
    const Kelvra::Vector3 widthDirection =
        Routing::GetDirectionInPlane(lineInPort0.GetStart(), axis, lineOutPort1.GetStart());

    for (const MEPObjectRef& element : elements) {
        const auto bend = Bend::CastFrom(element);
        if (!bend) continue;
        AssertEndPorts(bend);

        bend->ResetOrientation();
        bend->SetPositionFrame({.axes = {axis, widthDirection}});
        bend->SetProgramFlag();
        // Both lines run towards the corner, so the angle between their directions is the
        // supplement of the turn. Here (1, 0, 0) and (-2, -4, 0) enclose about 116.6 degrees,
        // which leaves a bend of about 63.4.
        bend->SetBendAngle(Kelvra::Pi - lineInPort0.AngleTo(lineOutPort1));
        bend->Regenerate();
        // The leg length is read after Regenerate, when the part has worked on the new angle.
        // Starting one leg before the corner should put the control point on it.
        bend->SetLocation(BackFromEnd(lineInPort0, bend->GetLegLength(0)));

        const std::string part = NameOfPart(bend);
        const BasicPoint port1 = bend->GetPort(1)->GetPosition();
        AssertOfPart(bend->GetControlPoint().IsCoincident(corner), part,
                     "bend->GetControlPoint().IsEqualTo(p2)");
        AssertOfPart(lineOutPort1.Contains(port1), part,
                     "lineOutPort1.IsPointInLine(bend->GetPort(1)->GetPosition())");
        // Lying on the line is not enough: port 1 must also be one leg away from the corner.
        AssertOfPart(BackFromEnd(lineOutPort1, bend->GetLegLength(1)).IsCoincident(port1), part,
                     "port1ShouldBeHere.IsEqualTo(bend->GetPort(1)->GetPosition())");
    }
}

void BendTest::ShapeConstraintTest()
{
    for (const MEPObjectRef& element : elements) {
        const auto bend = Bend::CastFrom(element);
        // Unlike DirectionTest, which skips such an element, this test fails on one that is null
        // or no bend.
        AssertOfPart(bend.ObjectExists(), "Bend is NULL!", "bend != NULL");
        if (Ledra::Is<PipeBend>(bend)) continue;
        AssertEndPorts(bend);

        // Only a round duct bend can be pleated.
        Reshape(bend, Shape::Rectangle);
        // The part is expected to refuse this type for a rectangle and fall back to Radius.
        bend->SetBendTypeId(BendType::Pleated);
        Rebuild(bend);
        AssertType(bend, BendType::Radius);

        // The type is not written again here, yet a duct bend must now come out pleated, so the
        // request has to outlast the rectangular state.
        Reshape(bend, Shape::Circle);
        AssertType(bend, Ledra::Is<DuctBend>(bend) ? BendType::Pleated : BendType::Radius);

        Reshape(bend, Shape::Rectangle);
        AssertType(bend, BendType::Radius);
    }
}

}  // namespace Test
