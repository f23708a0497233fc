/*
 * Keeps the clicked path as an ordered list of owned segments and answers questions about its end.
 * AddSegment and AddFixedSegment both go through Append, which fits neighbouring segments to each
 * other and then notifies the assembler; RemoveLast takes the newest one off again.
 * ExtendLastSegment lengthens the last segment in place or falls back on AddSegment. The position,
 * azimuth and section queries read the last segment, so their answers change with every addition,
 * extension or removal.
 */
#include "routing/path/RouteSegments.h"

#include "routing/path/IAssembler.h"

#include <utility>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::PointClass;

void RouteSegments::Append(std::unique_ptr<Segment> segment, int alignment)
{
    // This has to come before push_back, while back() is still the predecessor. Shape plays no
    // part: a round and a rectangular section of equal width and height leave both joint frames as
    // they are.
    if (HasSegments()) {
        Segment& previous = *segments.back();
        if (!previous.HasSameSize(*segment)) {
            previous.MatchEndToSection(alignment, segment->GetSection());
            segment->MatchStartToSection(alignment, previous.GetSection());
        }
    }
    segments.push_back(std::move(segment));
    if (assembler) assembler->SegmentAdded();
}

void RouteSegments::AddSegment(const SectionBox& frame, const SectionDescriptor& section, int alignment)
{
    Append(std::make_unique<Segment>(frame, section, LastAzimuth()), alignment);
}

void RouteSegments::AddFixedSegment(std::unique_ptr<Segment> segment, std::unique_ptr<Segment> extra)
{
    // Only the number of fixed segments is kept, and CanRemoveLast compares it with the path's
    // length, so they must be added ahead of the removable ones.
    ++fixedCount;
    if (extra) {
        extraSegment = std::move(extra);
        startSegment = extraSegment.get();
    } else {
        // Taken before the pointer is moved into Append; the move hands over ownership but leaves
        // the Segment at its address.
        startSegment = segment.get();
    }
    Append(std::move(segment), Anchor::Centre);
}

bool RouteSegments::ExtendLastSegment(SectionBox& frame, const SectionDescriptor& section, int alignment)
{
    // Reads the last segment unchecked, so the path must not be empty here.
    if (SectionDiffersFromLast(section)) {
        AddSegment(frame, section, alignment);
        return false;
    }

    segments.back()->ExtendTo(frame.end);
    // With an extra segment, the start is a separate object and must get the same new end. Without
    // one it is the segment just extended, and the second call changes nothing.
    if (segments.size() == 1 && startSegment) {
        startSegment->ExtendTo(frame.end);
        startExtended = true;
    }
    // The caller passed the frame of the new piece; it gets back the one from the segment's
    // original start to the new end.
    frame = segments.back()->GetClickedFrame();
    return true;
}

std::unique_ptr<Segment> RouteSegments::RemoveLast()
{
    if (!CanRemoveLast()) return nullptr;

    std::unique_ptr<Segment> removed = std::move(segments.back());
    segments.pop_back();
    // The new last segment may still have an end joint frame fitted to the removed one's section.
    if (HasSegments()) segments.back()->ForgetNextSection();
    if (assembler) assembler->SegmentRemoved();
    return removed;
}

const Segment* RouteSegments::LastSegment() const
{
    return HasSegments() ? segments.back().get() : nullptr;
}

const Segment* RouteSegments::SecondLastSegment() const
{
    return segments.size() > 1 ? segments[segments.size() - 2].get() : nullptr;
}

const Segment* RouteSegments::LastNonVerticalSegment() const
{
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        if (!(*segment)->IsVertical()) return segment->get();
    }
    return nullptr;
}

double RouteSegments::LastAzimuth() const
{
    // A riser stores the azimuth it was given, so the direction of the last sloping or level leg
    // carries on through risers built with this value.
    return HasSegments() ? LastSegment()->GetAzimuth() : 0.0;
}

BasicPoint RouteSegments::GetCurrentNode(int alignment) const
{
    return HasSegments() ? LastSegment()->GetClickedFrame().GetEnd(alignment) : startPoint;
}

bool RouteSegments::IsAtCurrentNode(const BasicPoint& point, int alignment) const
{
    return Kelvra::ArePointsEqual(GetCurrentNode(alignment), point);
}

bool RouteSegments::PointOnLastSegment(const BasicPoint& point, int alignment) const
{
    // On an empty path this holds nullopt, which equals none of the three classes, so the answer
    // is false.
    const std::optional<PointClass> place = ClassifyOnLastSegment(point, alignment);
    return place == PointClass::AtStart || place == PointClass::Inside || place == PointClass::AtEnd;
}

bool RouteSegments::PointExtendsLastSegment(const BasicPoint& point, int alignment) const
{
    return ClassifyOnLastSegment(point, alignment) == PointClass::BeyondEnd;
}

std::optional<PointClass> RouteSegments::ClassifyOnLastSegment(const BasicPoint& point, int alignment) const
{
    if (!HasSegments()) return std::nullopt;
    return LastSegment()->NewAnchorLine(alignment).ClassifyPoint(point);
}

bool RouteSegments::SectionDiffersFromLast(const SectionDescriptor& section) const
{
    constexpr double SizeTolerance = 0.001;  // metres
    const SectionDescriptor& last = LastSegment()->GetSection();
    // Widths of 0.3000 and 0.3005 count as equal, 0.300 and 0.302 do not.
    return section.shape != last.shape || !Kelvra::IsEqualWithin(section.width, last.width, SizeTolerance) ||
           !Kelvra::IsEqualWithin(section.height, last.height, SizeTolerance);
}

std::unique_ptr<Segment> RouteSegments::NewSegment(const BasicPoint& from, const BasicPoint& to,
                                                   const SectionDescriptor& section, int alignment) const
{
    return std::make_unique<Segment>(ComputeSectionFrame(from, to, section, alignment), section,
                                     LastAzimuth());
}

std::unique_ptr<Segment> RouteSegments::NewSegmentWithAzimuth(const BasicPoint& from, const BasicPoint& to,
                                                              const SectionDescriptor& section, int alignment,
                                                              double azimuth)
{
    // The azimuth matters twice, for turning the box and as the segment's own value, and in both
    // places only when the leg is vertical.
    return std::make_unique<Segment>(ComputeSectionFrameWithAzimuth(from, to, azimuth, section, alignment),
                                     section, azimuth);
}

}  // namespace Routing
