#pragma once

#include "routing/path/Segment.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Routing {

class IAssembler;

/// The path that the user has clicked so far. A segment keeps its address while it is in the path.
class RouteSegments {
public:
    RouteSegments() = default;
    RouteSegments(const RouteSegments&) = delete;
    RouteSegments& operator=(const RouteSegments&) = delete;
    virtual ~RouteSegments() = default;

    /// It is told of every segment that is added or removed.
    void SetAssembler(IAssembler* newAssembler) { assembler = newAssembler; }
    virtual void SetStartPoint(const Kelvra::BasicPoint& point) { startPoint = point; }

    virtual void Append(std::unique_ptr<Segment> segment, int alignment);
    void AddSegment(const SectionBox& frame, const SectionDescriptor& section, int alignment);
    /// Adds a leading segment that stands for an existing element and cannot be taken back. The route's
    /// elements start where `extra` starts, if it is given.
    void AddFixedSegment(std::unique_ptr<Segment> segment, std::unique_ptr<Segment> extra = nullptr);
    /// Moves the last segment's end to that of `frame`, which becomes the frame of the whole segment. With
    /// another section it adds a segment instead, and answers false.
    virtual bool ExtendLastSegment(SectionBox& frame, const SectionDescriptor& section, int alignment);
    bool CanRemoveLast() const { return segments.size() > fixedCount; }
    /// Null when only fixed segments are left.
    virtual std::unique_ptr<Segment> RemoveLast();

    bool HasSegments() const { return !segments.empty(); }
    std::size_t GetCount() const { return segments.size(); }
    // Each of these is null when there is no such segment.
    const Segment* LastSegment() const;
    const Segment* SecondLastSegment() const;
    const Segment* LastNonVerticalSegment() const;
    /// What gives the route's start when it begins with a fixed segment.
    const Segment* GetStartSegment() const { return startSegment; }
    /// Whether a click has lengthened the fixed segment.
    bool IsStartExtended() const { return startExtended; }
    /// 0 for an empty path.
    double LastAzimuth() const;

    /// Where the next segment starts.
    virtual Kelvra::BasicPoint GetCurrentNode(int alignment) const;
    bool IsAtCurrentNode(const Kelvra::BasicPoint& point, int alignment) const;
    /// Its two ends count.
    bool PointOnLastSegment(const Kelvra::BasicPoint& point, int alignment) const;
    bool PointExtendsLastSegment(const Kelvra::BasicPoint& point, int alignment) const;
    /// By its shape, or by more than a millimetre. The path must have a segment.
    bool SectionDiffersFromLast(const SectionDescriptor& section) const;

    // Segments that are not yet part of the path
    std::unique_ptr<Segment> NewSegment(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to,
                                        const SectionDescriptor& section, int alignment) const;
    static std::unique_ptr<Segment> NewSegmentWithAzimuth(const Kelvra::BasicPoint& from,
                                                          const Kelvra::BasicPoint& to,
                                                          const SectionDescriptor& section, int alignment,
                                                          double azimuth);

private:
    std::optional<Kelvra::PointClass> ClassifyOnLastSegment(const Kelvra::BasicPoint& point,
                                                            int alignment) const;

    std::unique_ptr<Segment> extraSegment;
    Segment* startSegment = nullptr;
    std::vector<std::unique_ptr<Segment>> segments;
    std::size_t fixedCount = 0;
    bool startExtended = false;
    IAssembler* assembler = nullptr;
    Kelvra::BasicPoint startPoint;
};

}  // namespace Routing
