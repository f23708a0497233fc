#pragma once

#include "routing/assembly/BookmarkedArray.h"
#include "routing/path/IAssembler.h"
#include "routing/path/SectionBox.h"

#include <cstddef>

namespace Routing {

class CurrentRoutingData;
class RouteSegments;
class Segment;

/// One stretch of a rigid route: the straights of a segment, or one fitting of a joint.
struct RouteStruct {
    enum class Kind { Straight, Transition, Bend };

    Kind kind = Kind::Straight;
    SectionDescriptor settings;  ///< Layer, system, insulation and bend type.
    Topology::PortSize inletSize;
    Topology::PortSize outletSize;
    // The frames are the path's own, so they follow when a segment is extended. A bend has none.
    const SectionBox* startFrame = nullptr;
    const SectionBox* endFrame = nullptr;
    Utility::MEPObjectRef element;  ///< The fitting; null if its library part is missing.
};

/// Builds the straights, bends and transitions of a rigid route while it is clicked, each with port 0 towards
/// the start. A segment gets its straights when the next one is added, because they end at that joint's
/// fittings. That the fittings have room is the point filters' business.
class RoutePathAssembler : public IAssembler {
public:
    RoutePathAssembler(const CurrentRoutingData& routingData, const RouteSegments& path);
    RoutePathAssembler(const RoutePathAssembler&) = delete;
    RoutePathAssembler& operator=(const RoutePathAssembler&) = delete;
    ~RoutePathAssembler() override;

    void SegmentAdded() override;
    void SegmentRemoved() override;
    bool IsAssembled() const override { return assembled; }
    void Assemble() override;
    void Reopen() override;
    void Reset() override { elements.Clear(); }
    Utility::MepPortPair GetEndPorts() override;

private:
    void BuildJoint(const Segment& previous, const Segment& next);
    void CreateFittings(std::size_t first, std::size_t end);
    Utility::MEPObjectRef CreateBend(std::size_t index) const;
    Utility::MEPObjectRef CreateTransition(std::size_t index) const;
    Kelvra::BasicPoint FindTransitionStart(std::size_t index, double length) const;
    std::vector<Utility::MEPObjectRef> CreateSegmentElements(std::size_t index) const;
    void AppendElementsOf(std::size_t index);
    void DeleteToBookmark();

    const CurrentRoutingData& routingData;
    const RouteSegments& path;
    BookmarkedArray<Utility::MEPObjectRef> elements;
    BookmarkedArray<RouteStruct> entries;
    bool assembled = false;
};

}  // namespace Routing
