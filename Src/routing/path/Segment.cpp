/*
 * Holds one leg together with two variants of its box for the joints at its ends. All three boxes
 * start out equal; the Match methods rebuild a joint box with a neighbour's section along the same
 * anchor line. The free functions compare two legs to tell whether their sections fit together at
 * a bend.
 */
#include "routing/path/Segment.h"

#include "geometry/Tolerance.h"

namespace Routing {

// IsVertical reads clickedFrame, so that member must stay declared before azimuth: members are
// initialised in declaration order.
Segment::Segment(const SectionBox& frame, const SectionDescriptor& section, double azimuth)
    : clickedFrame(frame),
      section(section),
      startJointFrame(frame),
      endJointFrame(frame),
      azimuth(Kelvra::NormalizeAngle(IsVertical() ? azimuth : frame.GetAxis().GetAzimuth()))
{
}

bool Segment::HasSameSize(const Segment& other) const
{
    return Kelvra::IsEqualWithin(section.width, other.section.width) &&
           Kelvra::IsEqualWithin(section.height, other.section.height);
}

void Segment::MatchStartToSection(int alignment, const SectionDescriptor& previous)
{
    startJointFrame = FrameWithSection(alignment, previous);
}

void Segment::MatchEndToSection(int alignment, const SectionDescriptor& next)
{
    endJointFrame = FrameWithSection(alignment, next);
}

void Segment::ExtendTo(const SectionAnchors& newEnd)
{
    // The azimuth is not computed again, so the new end should continue the same line.
    clickedFrame.end = newEnd;
    ForgetNextSection();
}

SectionBox Segment::FrameWithSection(int alignment, const SectionDescriptor& other) const
{
    return ComputeSectionFrameWithAzimuth(clickedFrame.GetStart(alignment), clickedFrame.GetEnd(alignment),
                                          azimuth, other, alignment);
}

bool IsRiserLeftSideways(const Segment& previous, const Segment& next)
{
    return previous.IsVertical() && Kelvra::AreAnglesPerpendicular(previous.GetAzimuth(), next.GetAzimuth());
}

bool NeedsTransitionAtBend(const Segment& previous, const Segment& next)
{
    SectionDescriptor behindBend = previous.GetSection();
    // A riser 0.4 by 0.2 left sideways counts as 0.2 by 0.4 behind the bend, so a next section of
    // 0.2 by 0.4 needs no transition.
    if (IsRiserLeftSideways(previous, next)) behindBend.SwapWidthHeight();
    return behindBend != next.GetSection();
}

}  // namespace Routing
