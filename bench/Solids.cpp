/*
 * Times the common volume of a round pipe and a wall. Both solids are built before the loop, so
 * only CommonVolume is measured, and DoNotOptimize keeps the unused result from being optimised
 * away.
 */
#include "standin/library/Section.h"
#include "standin/solids/Body.h"

#include <benchmark/benchmark.h>

namespace Standin {
namespace {

void RoundPipeThroughWall(benchmark::State& state)
{
    const Section section{SectionShape::Round, 0.1143, 0.1143};
    const Pose start{{0, 0, 2.4}, {1, 0, 0}, {0, 1, 0}};
    Body pipe;
    pipe.Unite(*ConvexCell::Between(section.OutlineAt(start), section.OutlineAt(start.MovedTo({5, 0, 2.4}))));
    const Body wall = Body::FromBox({2.5, -2, 2.7, 2, 0, 3});

    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(CommonVolume(pipe, wall));
}
BENCHMARK(RoundPipeThroughWall)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Standin
