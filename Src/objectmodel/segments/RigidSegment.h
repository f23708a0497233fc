#pragma once

#include "geometry/BasicLine.h"
#include "objectmodel/CableCarrier.h"
#include "objectmodel/segments/Segment.h"

namespace ObjectModel {

/// Where a take-off joins a rigid segment, in project coordinates.
struct SidePortSeat {
    Topology::ConnectorClass connectorClass = Topology::ConnectorClass::Duct;
    Kelvra::BasicPoint position;
    Kelvra::Vector3 direction;    ///< Out of the segment.
    double connectorValue = 0.0;  ///< The wall thickness of a duct branch.
    std::string name;
};

struct EndMoveOptions {
    bool updateSymbol = false;
    bool keepSidePorts = false;  ///< They stay where they are when port 0 moves.
};

/// A straight piece of run along the x axis of its part frame. Ports from index 2 on are side ports, each of
/// which carries a take-off. `updateSymbol` is handed to `Regenerate`.
class RigidSegment : public Persistent<RigidSegment, Segment> {
public:
    /// A default segment that stands on the port with its size and settings, not yet connected.
    static Ledra::Ref<RigidSegment> CreateAtPort(const ConstPortRef& port, bool updateSymbol);
    /// A default segment connected between the port and its former partner, which is not moved.
    static Ledra::Ref<RigidSegment> InsertAtConnection(const PortRef& port, bool updateSymbol);

    double GetStraightLength() const;
    void SetStraightLength(double length);
    void SetSymbolDisplayOption(std::int32_t option);

    /// The length that the two end connectors take up, and so the least length of the segment.
    virtual double GetEndConnectorLength(bool includeMaleEnds) const;

    // Without one of its ends (see `HasEndPorts`) a segment has no axis of its own, and the geometric
    // questions below answer as for a point at its location.
    /// From port 0 to port 1.
    Kelvra::BasicLine GetAxis() const;
    Kelvra::Vector3 GetDirection() const;
    bool IsVertical() const;
    /// The height of the axis, extended beyond the ends; nothing for a plan point beside it.
    std::optional<double> GetAxisElevationAt(double x, double y) const;

    /// Moves one end along the axis while the other stays. The segment is never turned.
    void MoveEndPortTo(const ConstPortRef& port, const Kelvra::BasicPoint& target,
                       const EndMoveOptions& options = {});

    // Side ports
    /// Null for an unknown connector class.
    PortRef AddSidePort(const SidePortSeat& seat, bool updateSymbol = false);
    /// Disconnects and deletes the port; the later ones move up by one.
    void RemoveSidePort(int index, bool updateSymbol, ParamStore store = ParamStore::Stored) override;
    void RemoveSidePorts();
    void SetPortPosition(int index, const Kelvra::BasicPoint& position);
    /// The port's width then runs along the axis.
    void SetPortDirections(int index, const Kelvra::Vector3& direction);
    bool IsBranchPort(const ConstPortRef& port) const override;
    /// Whether the axis of a take-off lies strictly between the points, or a side port carries none.
    bool HasTakeOffBetween(const Kelvra::BasicPoint& a, const Kelvra::BasicPoint& b) const;
    /// Whether the side port carries a take-off and lies on the outer surface where that belongs.
    bool IsSidePortPlacementValid(const ConstPortRef& sidePort) const;

    /// Rewrites the end ports from the length and the frame, as the library part would, without a rebuild.
    void UpdateSymbol() override;
    bool ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports) override;
    Consistency CheckConsistency(const Topology::ConsistencyChecks& checks,
                                 IFC::TypeCacheFlag* cacheFlag = nullptr) const override;

protected:
    /// The sizes that the domain's library part keeps for each end beside the port rows.
    enum class EndSizes { None, Width, WidthAndHeight, WidthHeightAndWall };
    virtual EndSizes GetEndSizes() const { return EndSizes::None; }

    ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const override;
    ErrorCode PrepareOffsetDomain(Editing::OffsetDomainToken& token) const override;

private:
    void WriteEndGeometry(Params& params, int end) const;
    void WriteEndSizes(Params& params, int end) const;
    void HoldSidePortsAgainst(const Kelvra::Vector3& shift, bool evenIfPassed);
    void DeletePort(int index);
};

class DuctRigidSegment : public Persistent<DuctRigidSegment, RigidSegment> {
public:
    double GetEndConnectorLength(bool includeMaleEnds) const override;

protected:
    EndSizes GetEndSizes() const override { return EndSizes::WidthHeightAndWall; }
};

class PipeRigidSegment : public Persistent<PipeRigidSegment, RigidSegment> {
public:
    double GetEndConnectorLength(bool includeMaleEnds) const override;

protected:
    EndSizes GetEndSizes() const override { return EndSizes::Width; }
};

class CableCarrierRigidSegment : public CableCarrier<CableCarrierRigidSegment, RigidSegment> {
protected:
    EndSizes GetEndSizes() const override { return EndSizes::WidthAndHeight; }
};

}  // namespace ObjectModel
