/*
 * Cuts a cone about the x axis, made with the angle Pi/4, by a slanting line and expects exactly
 * two points.
 */
#include "geometry/BasicCone.h"
#include "Test/Assertions.h"
#include "Test/Fixtures.h"

namespace Test {

void BasicConeTest::IntersectionTest()
{
    const Kelvra::BasicCone cone({}, Kelvra::UnitX, Kelvra::Pi / 4.0);
    const auto line = Kelvra::InfiniteLine::InfiniteLineAlong({0.0, 0.5, 0.0}, {1.0, -2.0, 0.0});
    Assert(cone.IntersectLine(line).points.size() == 2,
           "result == Kelvra::BasicCone::INTERSECTION_TWO_POINTS");
}

}  // namespace Test
