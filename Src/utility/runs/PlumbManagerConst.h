#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/Transformation.h"
#include "geometry/Vector3.h"
#include "utility/References.h"

#include <array>
#include <deque>
#include <vector>

namespace Editing {

/// What the straights of a run keep while its end points move.
enum class StretchMode {
    KeepFromEnd0 = 0,  // their distance from end 0, so the change happens at end 1
    KeepFromEnd1 = 1,  // their distance from end 1
    KeepInPlace = 2,   // their place relative to the point given as both stretch limits
};

/// A straight run: rigid segments joined end to end, with their take-offs, recorded for re-fitting between
/// two end points. Positions are signed distances from end 0 towards end 1. A side is 0 or 1; setters ignore
/// any other, and getters answer null or zero.
class PlumbManagerConst {
public:
    /// Decides where a run stops. It is never asked about the start segment.
    class SegmentFilter {
    public:
        virtual ~SegmentFilter() = default;
        virtual bool Excludes(const ConstRigidSegmentRef&) const { return false; }
    };

    struct StraightData {
        ConstRigidSegmentRef segment;
        bool forward = true;  // its port 0 faces end 0
        double start = 0.0;
        double end = 0.0;
        Kelvra::Vector3 axis;  // its second placement axis, in the collection frame
        double endConnectorLength = 0.0;

        ConstPortRef GetPortFacing(int side) const;
    };

    struct TakeOffData {
        ConstTakeOffRef takeOff;
        ConstRigidSegmentRef hostStraight;
        double position = 0.0;
        Kelvra::Vector3 offset;         // from the run axis to the attachment point, in the collection frame
        Kelvra::Vector3 sideDirection;  // of the carrying side port, in the collection frame
        bool dropped = false;           // it no longer follows the run
        bool turnedAway = false;        // dropped because it cannot turn with the run
    };

    /// With `takeOffPositions` a take-off counts where its own port lies, even when that is off its side
    /// port.
    explicit PlumbManagerConst(const ConstRigidSegmentRef& startSegment,
                               const SegmentFilter* filter = nullptr, bool takeOffPositions = false);
    virtual ~PlumbManagerConst() = default;

    /// The run's own port at an end.
    ConstPortRef GetEndPort(int side) const;
    /// The port beyond an end; null where the run is free.
    ConstPortRef GetOuterPort(int side) const;
    void SetOuterPort(int side, const ConstPortRef& port, bool moveEndPoint);
    Kelvra::BasicPoint GetEndPoint(int side) const;
    void SetEndPoint(int side, const Kelvra::BasicPoint& point);

    void SetStretchMode(StretchMode mode) { stretchMode = mode; }
    /// Give the same point to both: to the first before moving the end points, to the second afterwards.
    void SetFirstStretchLimit(const Kelvra::BasicPoint& point);
    void SetSecondStretchLimit(const Kelvra::BasicPoint& point);
    /// The second axis of the run frame. A zero vector is ignored.
    void SetUpVector(const Kelvra::Vector3& vector);

    /// The minimum straight length: no straight of the run may become shorter.
    double GetStretchLimit() const { return minimumStraightLength; }
    /// From an end to the nearest take-off; without take-offs, what the run can lose in length.
    double GetTakeOffMargin(int side) const;
    /// As collected.
    double GetRunLength() const { return runLength; }
    const Kelvra::Vector3& GetUpVector() const { return upVector; }
    double SignedDistanceAlongRun(const Kelvra::BasicPoint& point) const;

    const std::deque<StraightData>& GetStraights() const { return straights; }
    bool ContainsStraight(const ConstRigidSegmentRef& segment) const;
    /// Those that follow the run.
    std::vector<ConstTakeOffRef> CollectTakeOffs() const;

    /// Makes the run frame follow the end points; false when they are too close for a straight.
    bool UpdateRunFrame();
    /// Draws the run's box, in the run frame as it stands.
    void DrawRunOutline() const;

private:
    friend class PlumbManagerExecutor;

    struct End {
        ConstPortRef port;
        ConstPortRef outerPort;
        Kelvra::BasicPoint point;
        double takeOffMargin = 0.0;
    };

    void CollectRun(const ConstRigidSegmentRef& startSegment, const SegmentFilter& filter);
    void CompleteRun();
    void RecordTakeOffsOf(const StraightData& straight);
    void MeasureTakeOffMargins();
    double GetSpan() const;
    bool EndPointsCoincide() const;

    bool usesTakeOffPositions;
    double segmentLengthLimit = 1.0;
    StretchMode stretchMode = StretchMode::KeepFromEnd0;
    double firstStretchLimit = 0.0;
    double secondStretchLimit = 0.0;
    std::array<End, 2> ends;
    Kelvra::Vector3 upVector{0.0, 1.0, 0.0};
    double minimumStraightLength = 0.0;
    double runLength = 0.0;
    std::deque<StraightData> straights;  // from end 0
    std::vector<TakeOffData> takeOffs;
    Kelvra::Transformation collectionFrame;  // the run frame in which the records' vectors were taken
    Kelvra::Transformation runFrame;         // origin at end 0, X towards end 1, Y the up vector
};

/// Stops a run at a segment that, with its take-offs, may not be edited.
class PlumbNotGroupedFilter : public PlumbManagerConst::SegmentFilter {
public:
    bool Excludes(const ConstRigidSegmentRef& segment) const override;
};

}  // namespace Editing
