#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/segments/Segment.h"

namespace ObjectModel {

/// A control point that does not exist, or that would come too close to its neighbour.
constexpr ErrorCode ErrBadControlPoint = -50;

/// A flexible duct: a smooth curve through control points, from port 0 to port 1, that leaves each end along
/// the port's direction. Points are in project coordinates and count from 0. After a change of them, the
/// curve and the ports follow at the next regeneration.
class FlexibleSegment : public Persistent<FlexibleSegment, Segment> {
public:
    /// Neighbouring control points are further apart than this.
    static constexpr double MinControlPointDistance = 0.001;

    int GetControlPointCount() const;
    std::optional<Kelvra::BasicPoint> GetControlPoint(int index) const;
    ErrorCode SetControlPoint(int index, const Kelvra::BasicPoint& point);

    std::vector<Kelvra::BasicPoint> GetControlPoints() const;
    std::vector<Kelvra::BasicPoint> GetControlPointsStartingAt(const ConstPortRef& port) const;
    std::vector<Kelvra::BasicPoint> GetControlPointsEndingAt(const ConstPortRef& port) const;
    /// Drops the points that are too close to the one before them.
    void SetControlPoints(const std::vector<Kelvra::BasicPoint>& points);

    /// The curve as it is drawn.
    std::vector<Kelvra::BasicPoint> GetFlexibleDuctPoints() const;

    /// Rewrites the ports and the curve from the control points, without a rebuild: all of it or nothing.
    void UpdateSymbol() override;
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    /// Turns one end to face the target and moves the whole duct so that the two meet.
    static void AlignEndToPort(const PortRef& end, const ConstPortRef& target);

    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void DrawFeedback() const override;

protected:
    ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const override;

private:
    std::vector<Kelvra::BasicPoint> ReadPoints(std::string_view name, int count) const;
    Kelvra::Vector3 ToPartFrame(const Kelvra::BasicPoint& point) const;
    Topology::PortAxes GetEndAxesInPartFrame(int end) const;
    bool WriteEnd(Params& params, int end, const Kelvra::BasicPoint& controlPoint,
                  const Topology::PortAxes& axes) const;
};

class DuctFlexibleSegment : public Persistent<DuctFlexibleSegment, FlexibleSegment> {};

}  // namespace ObjectModel
