/*
 * Builds the box around a straight leg by placing the nine section anchors in a frame at its start
 * and moving them along the leg. Both public builders end in Sweep; they differ only in how the
 * frame of a vertical leg is turned.
 */
#include "routing/path/SectionBox.h"

#include "geometry/Rotations.h"
#include "geometry/Transformation.h"

#include <cstddef>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Transformation;
using Kelvra::Vector3;

namespace {

SectionBox Sweep(const Transformation& frame, const Vector3& vector, const SectionDescriptor& section,
                 int alignment)
{
    const SectionAnchors anchors = LocalSectionAnchors(section);
    // Subtracting the chosen anchor puts it at the local origin, so it is this anchor that starts
    // at the frame's origin. An alignment outside 0 to 8 makes at() throw.
    const Vector3 shift = anchors.at(static_cast<std::size_t>(alignment)).AsVector();

    SectionBox box;
    box.left = frame.VectorToGlobal(Kelvra::UnitY);
    for (std::size_t anchor = 0; anchor < anchors.size(); ++anchor) {
        box.start[anchor] = frame.ToGlobal(anchors[anchor] - shift);
        box.end[anchor] = box.start[anchor] + vector;
    }
    return box;
}

}  // namespace

SectionAnchors LocalSectionAnchors(const SectionDescriptor& section)
{
    SectionAnchors anchors;
    for (int anchor = 0; BasicPoint & point : anchors) {
        // For a section 0.4 wide and 0.2 high, anchor 0 gets y 0.2 and z 0.1, anchor 4 gets zero
        // for both, and anchor 8 gets -0.2 and -0.1.
        point = {0.0, (1 - Anchor::Column(anchor)) * section.width / 2.0,
                 (1 - Anchor::Row(anchor)) * section.height / 2.0};
        ++anchor;
    }
    return anchors;
}

SectionBox ComputeSectionFrame(const BasicPoint& from, const BasicPoint& to, const SectionDescriptor& section,
                               int alignment)
{
    return Sweep(Transformation::AlongPoints(from, to), to - from, section, alignment);
}

SectionBox ComputeSectionFrameWithAzimuth(const BasicPoint& from, const BasicPoint& to, double azimuth,
                                          const SectionDescriptor& section, int alignment)
{
    const Vector3 vector = to - from;
    if (!vector.IsVertical()) return ComputeSectionFrame(from, to, section, alignment);

    // A vertical leg has no plan direction to derive its left side from, so the azimuth supplies
    // it; azimuth 0 leaves it at UnitY.
    const Vector3 left = Kelvra::AxisRotation(Kelvra::Axis::Z, azimuth).Apply(Kelvra::UnitY);
    return Sweep(Transformation::FromAxes(from, vector.Normalized(), left), vector, section, alignment);
}

}  // namespace Routing
