#include "editing/EditActionDrawer.h"

#include "geometry/Tolerance.h"
#include "geometry/Transformation.h"

#include <array>
#include <cmath>

namespace Editing {
namespace {

using Kelvra::BasicPoint;

/// The lengths of a spring's waves are in metres.
constexpr double ShortestWave = 0.1;
/// A spring has ten waves, or else five, as long as they are not shorter than the shortest.
constexpr std::array WaveCounts{10.0, 5.0};
/// How far a wave swings to each side, for its length.
constexpr double SwingPerWaveLength = 0.25;
/// Longer waves are drawn with more lines.
constexpr double LongestCoarseWave = 10.0;
constexpr int LinesPerCoarseWave = 10;
constexpr int LinesPerSmoothWave = 36;

double GetWaveLength(double distance)
{
    for (const double waves : WaveCounts) {
        if (distance / waves >= ShortestWave) return distance / waves;
    }
    return distance;
}

}  // namespace

void EditActionDrawer::Draw(const BasicPoint& start, const BasicPoint& current)
{
    DrawLine(start, current);
}

void EditActionDrawer::DrawTracking(const BasicPoint& start, const BasicPoint& current)
{
    DrawSpring(start, current);
}

void EditActionDrawer::DrawLine(const BasicPoint& from, const BasicPoint& to) const
{
    feedback.DrawLine(from, to);
}

void EditActionDrawer::DrawSpring(const BasicPoint& from, const BasicPoint& to) const
{
    if (from.IsEqual(to)) return;

    const double distance = from.DistanceTo(to);
    const double wave = GetWaveLength(distance);
    const int linesPerWave = wave > LongestCoarseWave ? LinesPerSmoothWave : LinesPerCoarseWave;
    const auto frame = Kelvra::Transformation::AlongPoints(from, to);

    BasicPoint pen = from;
    double along = 0.0;
    for (double waveEnd = wave; waveEnd <= distance; waveEnd += wave) {
        for (int line = 1; line <= linesPerWave; ++line) {
            along += wave / linesPerWave;
            const double across = wave * SwingPerWaveLength * std::sin(Kelvra::TwoPi * line / linesPerWave);
            const BasicPoint next = frame.ToGlobal({along, across, 0.0});
            DrawLine(pen, next);
            pen = next;
        }
    }
}

}  // namespace Editing
