/*
 * Places each transition at the start of a slanting line and checks that its port 1 lies on that
 * line, one straight length further on. Elements that are null or no transitions are skipped; the
 * base fixture makes and deletes them.
 */
#include "objectmodel/fittings/Transition.h"
#include "Test/Assertions.h"
#include "Test/Fixtures.h"
#include "geometry/BasicLine.h"
#include "topology/Port.h"
#include "utility/ports/SectionFrame.h"

namespace Test {

using namespace ObjectModel;

TransitionTest::TransitionTest()
    : ElementFixture{Subtype::DuctTransition, Subtype::PipeTransition, Subtype::CableCarrierTransition}
{
}

void TransitionTest::DirectionTest()
{
    const Kelvra::BasicLine lineInPort0({0.0, 0.0, 0.0}, {3.0, 2.0, 0.0});
    const Kelvra::Vector3 axis = lineInPort0.GetDirection().Normalized().SnapToAxis();
    const Kelvra::Vector3 widthDirection = Utility::GetWidthDirection(axis).Normalize().SnapToAxis();

    for (const MEPObjectRef& element : elements) {
        const auto transition = Transition::CastFrom(element);
        if (!transition) continue;
        AssertEndPorts(transition);

        transition->ResetOrientation();
        transition->SetPositionFrame({.axes = {axis, widthDirection}});
        // Both offsets must be zero, or port 1 could leave the line through port 0 and the checks
        // below would not hold.
        transition->SetOffsetY(0.0);
        transition->SetOffsetZ(0.0);
        transition->Regenerate();
        transition->SetLocation(lineInPort0.GetStart());

        const std::string part = NameOfPart(transition);
        const Kelvra::BasicPoint port1 = transition->GetPort(1)->GetPosition();
        AssertOfPart(lineInPort0.Contains(port1), part,
                     "lineInPort0.IsPointInLine(transition->GetPort(1)->GetPosition())");

        // A copy, because MovePolar changes the point it is called on. Along (3, 2, 0), a straight
        // length of 1 would lead to about (0.832, 0.555, 0).
        Kelvra::BasicPoint port1ShouldBeHere = lineInPort0.GetStart();
        port1ShouldBeHere.MovePolar(transition->GetStraightLength(), lineInPort0.GetAzimuth(),
                                    lineInPort0.GetElevation());
        AssertOfPart(port1ShouldBeHere.IsCoincident(port1), part,
                     "port1ShouldBeHere.IsEqualTo(transition->GetPort(1)->GetPosition())");
    }
}

}  // namespace Test
