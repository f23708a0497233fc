#pragma once

#include "utility/runs/PlumbManagerConst.h"
#include "utility/sets/ObjectChangeSets.h"

#include <deque>
#include <vector>

namespace Editing {

/// Re-fits a collected run between its end points: cuts, lengthens and adds straights, reconnects them, and
/// carries the take-offs along. Each call starts from what the last one left in the collector.
class PlumbManagerExecutor {
public:
    PlumbManagerExecutor(PlumbManagerConst& collector, bool runsInSandbox);
    PlumbManagerExecutor(const PlumbManagerExecutor&) = delete;
    PlumbManagerExecutor& operator=(const PlumbManagerExecutor&) = delete;
    virtual ~PlumbManagerExecutor() = default;

    /// Lets a profiled take-off drop off when it cannot turn with the run.
    void SetTakeOffTurnCheck(bool check) { checksTakeOffTurn = check; }

    /// False, with nothing changed, when the end points are too close for a straight; coinciding ones remove
    /// the run. Without `commit`, what was cut away stays in the model until the caller commits `changes`.
    bool Execute(bool commit);
    /// Joins the two outer ports where they fit, wherever they lie.
    void RemoveRun(bool commit);

    /// What the last call did.
    Utility::ObjectChangeSets changes;

    /// What a straight that lies a hair off an axis must still meet when it is laid along that axis: the
    /// points that its far end must reach, and the directions that it must keep within the tolerance.
    struct SnapTargets {
        std::vector<Kelvra::BasicPoint> farEnds;
        std::vector<Kelvra::Vector3> directions;
    };

private:
    using StraightData = PlumbManagerConst::StraightData;
    using TakeOffData = PlumbManagerConst::TakeOffData;

    double GetShift(double length) const;
    void CopyShiftedStraights(double shift);
    void TrimRunAtEnd0();
    void TrimRunAtEnd1(double length);
    void FitStraightsToLength(double length);
    void ExtendRun(int side, StraightData model, double length);
    ConstRigidSegmentRef CloneStraight(const StraightData& model) const;
    struct StraightPlace {
        Kelvra::BasicPoint port0;
        Kelvra::BasicPoint port1;
        Kelvra::Vector3 up;
    };
    StraightPlace PlaceOf(const StraightData& straight) const;
    bool StaysInPlace(const StraightData& straight) const;
    bool IsRunEnd(std::size_t index, int side) const;
    ConstPortRef SettledNeighbour(std::size_t index, int side) const;
    SnapTargets SnapTargetsOf(std::size_t index) const;
    void PlaceStraight(const StraightData& straight, const SnapTargets& targets);
    void PlaceAndConnectStraights();
    void NoteOutdatedConnectionData();
    void RecordReplacedStraights();
    void PropagateConnections();
    void TransferToCollector();

    bool CanFollowTurn(const TakeOffData& record) const;
    void AssignTakeOffsToStraights();
    bool IsTakeOffInPlace(const TakeOffData& record, const Kelvra::BasicPoint& target,
                          const Kelvra::Vector3& direction) const;
    void PlaceTakeOff(const TakeOffData& record);
    PortRef MoveToHostStraight(const TakeOffData& record, const Kelvra::BasicPoint& target,
                               const Kelvra::Vector3& direction);
    void FreeBranchUnlessItFits(const ConstTakeOffRef& takeOff);
    void ReleaseDroppedTakeOff(const TakeOffData& record);

    PlumbManagerConst& run;
    bool inSandbox;
    bool checksTakeOffTurn = false;
    std::deque<StraightData> newStraights;  // empty between calls
};

/// The pieces that fill `total`, from the existing end outwards: one when it is no longer than `maximum`,
/// else pieces of the standard length, the last two sharing a remainder that would be below the minimum.
std::vector<double> SplitLength(double total, double minimum, double standard, double maximum);

}  // namespace Editing
