#pragma once

#include "geometry/Transformation.h"
#include "utility/runs/PlumbManagerConst.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Editing {

class IAxisFilter;

constexpr int OtherEnd(int end)
{
    return 1 - end;
}

/// What lies along one axis between two nodes: straight runs, which stretch, and rigid elements, which slide.
/// Its ends are 0 and 1. It is kept in a frame whose x axis runs from end 0 along the chain, so moving the
/// ends touches nothing in the model; `NodeEditChainCommit` does that.
class NodeEditChain {
public:
    /// A rigid element or a run. Its vectors are in the chain frame, its offsets from (position, 0, 0).
    struct Element {
        ConstMEPObjectRef object;
        std::unique_ptr<PlumbManagerConst> run;
        /// The port, or the side of the run, that faces end 0; and the one that faces end 1.
        int entryIndex = 0;
        int exitIndex = 1;

        double position = 0.0;
        double initialPosition = 0.0;
        Kelvra::Vector3 entryOffset;
        Kelvra::Vector3 exitOffset;
        Kelvra::Vector3 locationOffset;
        Kelvra::Vector3 firstAxis;
        Kelvra::Vector3 secondAxis;

        bool IsRun() const { return run != nullptr; }
        bool IsReversed() const { return entryIndex > exitIndex; }
        double GetStartX() const { return position + entryOffset.x; }
        double GetEndX() const { return position + exitOffset.x; }
        Kelvra::BasicPoint At(const Kelvra::Vector3& offset) const
        {
            return Kelvra::BasicPoint{position, 0.0, 0.0} + offset;
        }
        ConstPortRef GetPort(int index) const;
    };

    /// End 0 lies on the side of the start port. The chain is empty when the filter refuses that port's
    /// owner.
    NodeEditChain(const ConstPortRef& startPort, const IAxisFilter& filter);

    bool HasRun() const;
    /// Its two ends have been moved onto each other.
    bool IsCollapsed() const { return collapsePoint.has_value(); }

    Kelvra::BasicPoint GetEndPoint(int end) const { return collapsePoint.value_or(ends.points[end]); }
    /// Where this end would be on the axis through the other one. It differs from the end point where an
    /// element, such as an eccentric reducer, shifts the axis sideways.
    Kelvra::BasicPoint GetAxialPoint(int end) const { return collapsePoint.value_or(ends.axialPoints[end]); }
    /// The chain's own outermost port.
    const ConstPortRef& GetEndPort(int end) const { return endPorts[end]; }
    /// The port beyond an end; null where the chain is free.
    const ConstPortRef& GetOuterPort(int end) const { return outerPorts[end]; }
    /// The end moves onto the port, if there is one.
    void SetOuterPort(int end, const ConstPortRef& port);

    /// The y axis of the chain frame before any move.
    Kelvra::Vector3 GetReferenceDirection() const { return initialFrame.VectorToGlobal(Kelvra::UnitY); }
    /// A direction of the chain as it lay before any move, turned as the moves have turned the chain.
    Kelvra::Vector3 TurnAsMoved(const Kelvra::Vector3& direction) const
    {
        return frame.VectorToGlobal(initialFrame.VectorToLocal(direction));
    }
    /// Describes the same chain in a frame with another y axis. Comes before any move.
    void ChangeReferenceDirection(const Kelvra::Vector3& direction);

    Kelvra::Transformation::PlanTurn GetPlanTurn() const { return planTurn; }
    void SetPlanTurn(Kelvra::Transformation::PlanTurn turn) { planTurn = turn; }
    /// Lets the take-offs drop off that cannot turn with their run, so that they do not hold the node.
    void SetTakeOffTurnCheck(bool check) { checksTakeOffTurn = check; }

    double GetMinimumLength() const { return minimumLength; }
    /// The length of all but the run at that end.
    double GetSpanBeyondEndRun(int end) const;
    /// The ports that lead off the chain.
    std::vector<ConstPortRef> CollectBranchPorts() const;

    /// What the elements between the outermost runs, and the straights of each run, keep while the ends move.
    void SetMode(StretchMode newMode);
    /// To keep them in place, give the same point to the first mark before a move and to the second after it.
    void SetFirstMark(const Kelvra::BasicPoint& point);
    void SetSecondMark(const Kelvra::BasicPoint& point);

    /// False when the chain cannot reach that far or that near; its ends then stay where they were.
    bool MoveEndPoint(int end, const Kelvra::BasicPoint& point);
    bool MoveBothEndPoints(int end, const Kelvra::BasicPoint& point, const Kelvra::BasicPoint& otherPoint);

    /// Spreads the elements between the ends as they now lie. False when there is too little room.
    bool Fit();
    void DrawFeedback() const;

private:
    friend class NodeEditChainCommit;

    struct Ends {
        std::array<Kelvra::BasicPoint, 2> points;
        std::array<Kelvra::BasicPoint, 2> axialPoints;

        double GetAxialLength() const { return points[0].DistanceTo(axialPoints[1]); }
    };

    /// The elements from `begin` up to `end`.
    struct Range {
        std::size_t begin;
        std::size_t end;

        bool IsEmpty() const { return begin >= end; }
    };

    ConstPortRef AddElement(const ConstPortRef& entry, const IAxisFilter& filter);
    void ComputeGeometry(const Kelvra::Vector3& referenceDirection);
    void MeasureElement(Element& element) const;
    void ComputeMinimumLength();
    Range WithoutOuterRigidElements() const;
    std::array<double, 2> TrimOuterRuns(Range& range) const;

    double SignedDistanceAlongChain(const Kelvra::BasicPoint& point) const;
    bool SwingEndPoints(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& target);

    void DistributePositions();
    void ShiftRigidElements(Range range, double shift);
    void ApplyPositions();
    void DrawRigidElement(const Element& element) const;

    std::vector<Element> elements;
    std::array<ConstPortRef, 2> endPorts;
    std::array<ConstPortRef, 2> outerPorts;

    Ends initialEnds;
    Ends ends;
    std::optional<Kelvra::BasicPoint> collapsePoint;
    Kelvra::Transformation initialFrame;
    Kelvra::Transformation frame;
    double minimumLength = 0.0;

    StretchMode mode = StretchMode::KeepFromEnd0;
    double firstMark = 0.0;
    double secondMark = 0.0;
    Kelvra::Transformation::PlanTurn planTurn = Kelvra::Transformation::PlanTurn::Always;
    bool checksTakeOffTurn = false;
};

}  // namespace Editing
