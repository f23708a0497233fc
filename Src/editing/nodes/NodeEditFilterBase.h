#pragma once

#include "editing/nodes/NodeEditSides.h"
#include "geometry/GeometricLocus.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/IFilter.h"

#include <optional>

namespace Editing {

/// Tries each cursor position on the sides of a dragged node. One that breaks a rule shows a message and
/// falls back to the last accepted position, so the sides are always left in a state that can be applied.
class NodeEditFilterBase : public Utility::IFilter {
public:
    NodeEditFilterBase(NodeEditSides& sides, const Kelvra::LocusPair& loci, UI::StatusBarPrompt& prompt)
        : sides(sides), loci(loci), prompt(prompt)
    {
    }

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) final;

    /// Whether the two axes of a chain with a sideways shift are still parallel, and square to the shift.
    static bool IsChainConsistent(const NodeEditChain& chain);

protected:
    /// Why a position is refused; nothing when it is not.
    using Objection = std::optional<UI::EditingMessage>;

    /// The turn of a bend at the position on trial.
    struct AngleRecord {
        double angle = 0.0;
        /// False where there is no bend.
        bool valid = false;
        bool straightAllowed = true;
    };

    /// May move the point.
    virtual Objection TryPosition(const Kelvra::BasicPoint& start, Kelvra::BasicPoint& point) = 0;
    /// `leg` runs from the neighbour's corner to the node.
    virtual bool RejectsLeg(const NodeEditNeighbour& /*neighbour*/, const Kelvra::Vector3& /*leg*/) const
    {
        return false;
    }

    /// False when the loci leave the node nowhere to go but its start.
    bool PullOntoLoci(const Kelvra::LocusPair& allowed, const Kelvra::BasicPoint& start,
                      Kelvra::BasicPoint& point);
    bool FitBothSides(const Kelvra::BasicPoint& point);

    /// Where the leg through the node begins: at the neighbour's corner, or beside it if the axis is shifted.
    static Kelvra::BasicPoint GetFarNodePoint(const NodeEditSide& side);
    static AngleRecord MakeNeighbourAngleRecord(const NodeEditNeighbour& neighbour,
                                                const Kelvra::Vector3& leg);
    static bool IsAngleAllowed(const AngleRecord& record);

    /// `length` is what the bends at its two ends leave for the side's chain.
    static bool IsTooShort(const NodeEditSide& side, double length);
    static bool IsTooLong(const NodeEditSide& side, double length);

    NodeEditSides& sides;
    const Kelvra::LocusPair loci;

private:
    static bool FitSide(NodeEditSide& side, const Kelvra::BasicPoint& point);
    void ReturnToStart(const Kelvra::BasicPoint& start);
    Kelvra::BasicPoint FallBack(const Kelvra::BasicPoint& start);
    void CommitSides(const Kelvra::BasicPoint& point);

    UI::StatusBarPrompt& prompt;
    std::optional<Kelvra::BasicPoint> lastAccepted;
    bool atStart = false;
    bool pulledOntoLoci = false;
};

}  // namespace Editing
