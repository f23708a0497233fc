#pragma once

#include "geometry/BasicLine.h"
#include "routing/filters/FittingModels.h"
#include "routing/filters/GeneralFilter.h"

namespace Routing {

class Segment;

/// The rules for the next node of a route of straights and fittings: no turning back, a snap onto the
/// straight continuation, and room on both sides of the current node for the fittings that it will get.
class RigidRouteFilter : public GeneralFilter {
public:
    RigidRouteFilter(const RoutingLoopContext& context, const RouteSegments& path)
        : GeneralFilter(context, path)
    {
    }

    void Reset() override;
    void Update(const CurrentRoutingData& data, const RoutingFieldMask& changed) override;

protected:
    /// A segment of the path, and how the route goes on from its end.
    struct Node {
        const Segment& before;
        const SectionDescriptor& sectionAfter;
        Kelvra::Vector3 directionAfter;
    };

    /// A turned fitting has the width and the height of the section exchanged.
    struct NodeFittings {
        bool transitionNeeded = false;
        bool turnedTransition = false;
        bool turnedBend = false;
    };

    virtual NodeFittings AnalyseNodeFittings(const Node& node) const = 0;
    /// Corrects a leg that is no straight continuation to a direction that the domain's bends can take.
    virtual void RestrictDirections() {}

    bool IsFirstSegment() const override;
    bool CheckFirstSegment() override;
    double GetMinimumFirstLength() const override;
    void ApplyPendingRefreshes() override;
    void ApplyRules() override;

    /// The last segment at the current alignment.
    Kelvra::BasicLine GetPreviousLine() const;
    Kelvra::Vector3 GetPreviousVector() const;
    /// The section that the bend at the current node will have.
    const SectionDescriptor& GetBendSection() const;
    /// Turns the leg, which keeps as much of the way to the cursor as lies in the new direction.
    void Redirect(const Kelvra::Vector3& direction, UI::RoutingMessage message);
    /// Keeps the leg in the vertical plane through the line.
    void RestrictToPlanLine(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to);
    void LayOntoPlanLine(const Kelvra::BasicLine& line);

private:
    /// Of the last segment and of the new leg, each with the section of the bend between them.
    struct CentreLines {
        Kelvra::BasicLine previous;
        Kelvra::BasicLine current;

        bool Meet() const;
    };

    /// Along the centre lines, on the two sides of the current node.
    struct Lengths {
        double previous = 0.0;
        double current = 0.0;
    };

    void PrepareLastNode();
    void RefreshBends();
    void RefreshTransitions();

    double GetTurnAngle() const;
    bool SnapToContinuation();
    CentreLines GetCentreLinesAtBend() const;
    Lengths MeasureAvailableLengths() const;
    Lengths MeasureFittings() const;
    void CheckPreviousSegment(double straightLength);
    void FitNewSegment(double straightLength, bool mayBeShort);

    StraightModel straight;
    StraightModel lastStraight;
    BendModel bend;
    BendModel turnedBend;
    double transitionLength = 0.0;
    double turnedTransitionLength = 0.0;
    double consumedLength = 0.0;  ///< Of the last segment, by the fittings at its start.
    bool straightStale = true;
    bool bendsStale = true;
    bool transitionsStale = true;
};

}  // namespace Routing
