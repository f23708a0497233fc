#pragma once

#include "routing/SectionDescriptor.h"
#include "routing/path/SectionBox.h"

namespace Routing {

/// One straight leg of the clicked path, from node to node.
class Segment {
public:
    /// Only a vertical segment takes the given azimuth; any other has its own.
    Segment(const SectionBox& frame, const SectionDescriptor& section, double azimuth);

    const SectionBox& GetClickedFrame() const { return clickedFrame; }
    /// The same leg with the cross-section of the segment before it, and with that of the one after it. A
    /// transition leads from one of these to the clicked frame, or back.
    const SectionBox& GetStartJointFrame() const { return startJointFrame; }
    const SectionBox& GetEndJointFrame() const { return endJointFrame; }
    const SectionDescriptor& GetSection() const { return section; }
    /// The plan direction, in [0, 2 pi).
    double GetAzimuth() const { return azimuth; }
    Kelvra::BasicLine NewAnchorLine(int anchor) const { return clickedFrame.GetAnchorLine(anchor); }
    bool IsVertical() const { return clickedFrame.GetVector().IsVertical(); }
    /// Whatever the shapes.
    bool HasSameSize(const Segment& other) const;

    void MatchStartToSection(int alignment, const SectionDescriptor& previous);
    void MatchEndToSection(int alignment, const SectionDescriptor& next);
    void ForgetNextSection() { endJointFrame = clickedFrame; }
    void ExtendTo(const SectionAnchors& newEnd);

private:
    SectionBox FrameWithSection(int alignment, const SectionDescriptor& other) const;

    SectionBox clickedFrame;
    SectionDescriptor section;
    SectionBox startJointFrame;
    SectionBox endJointFrame;
    double azimuth;
};

/// A bend that leaves a riser across its azimuth turns the riser's width into the height of what follows.
bool IsRiserLeftSideways(const Segment& previous, const Segment& next);

/// Whether a bend alone cannot lead from the one section to the other.
bool NeedsTransitionAtBend(const Segment& previous, const Segment& next);

}  // namespace Routing
