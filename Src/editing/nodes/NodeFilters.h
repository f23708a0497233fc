#pragma once

#include "editing/nodes/NodeEditFilterBase.h"

#include <array>

namespace Editing {

/// The rules for the corner of a bend, which has a side at each port.
class MoveBendFilter : public NodeEditFilterBase {
public:
    MoveBendFilter(NodeEditSides& sides, const Kelvra::LocusPair& loci, UI::StatusBarPrompt& prompt)
        : NodeEditFilterBase(sides, loci, prompt),
          startLegEnds{GetFarNodePoint(sides[0]), GetFarNodePoint(sides[1])}
    {
    }

private:
    Objection TryPosition(const Kelvra::BasicPoint& start, Kelvra::BasicPoint& point) override;
    Kelvra::LocusPair GetAllowedLoci(const Kelvra::BasicPoint& start) const;
    std::array<Kelvra::Vector3, 2> GetLegs(const Kelvra::BasicPoint& point) const;
    Objection CheckAngles(const std::array<Kelvra::Vector3, 2>& legs, double bendAngle) const;
    Objection CheckLengths(const std::array<Kelvra::Vector3, 2>& legs, double bendAngle);
    std::array<double, 2> GetWorkingCopyLegLengths(double bendAngle);

    /// Where the legs of the bend began before the drag turned its neighbours: they span its plane.
    const std::array<Kelvra::BasicPoint, 2> startLegEnds;
};

/// The rules for the free end of a straight run, which has a single side.
class MoveFreeEndFilter : public NodeEditFilterBase {
public:
    using NodeEditFilterBase::NodeEditFilterBase;

private:
    Objection TryPosition(const Kelvra::BasicPoint& start, Kelvra::BasicPoint& point) override;
};

/// Adds to the rules of a move that a leg must not run back into a neighbour that has no bend to turn with.
template <class MoveFilter>
class ElevateFilter : public MoveFilter {
public:
    using MoveFilter::MoveFilter;

private:
    bool RejectsLeg(const NodeEditNeighbour& neighbour, const Kelvra::Vector3& leg) const override
    {
        return !neighbour.GetBend() && neighbour.GetNearPort() && !leg.IsZero() &&
               leg.IsCodirectional(neighbour.GetFarDirection());
    }
};

using ElevateBendFilter = ElevateFilter<MoveBendFilter>;
using ElevateFreeEndFilter = ElevateFilter<MoveFreeEndFilter>;

}  // namespace Editing
