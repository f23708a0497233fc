#pragma once

#include "editing/nodes/BendGeometry.h"
#include "host/core/Errors.h"
#include "objectmodel/MEPObject.h"

#include <optional>

namespace Utility {
struct ObjectChangeSets;
}

namespace Editing {

class NodeEditChain;

/// The node at the far end of a dragged node's chain, which must turn as the chain swings. It is the bend
/// that stands there, a new one where anything else does, or no bend at a free end. "Near" is its side
/// towards the chain, "far" the other.
///
/// Where the network lies a hair off the axes of the project, the bend turns from the axis and is laid along
/// the axes, unless that would part a joint by more than the tolerance: where the run beyond, laid again from
/// its fixed end, would no longer face the bend, or the bend would no longer face a port that it meets or the
/// chain laid again towards the node. There the bend is laid along the run beyond and turns from it.
class NodeEditNeighbour {
public:
    NodeEditNeighbour(const NodeEditChain& chain, int farEnd, bool elevate);

    /// Null at a free end, and once a dropped bend has been given up.
    const BendRef& GetBend() const { return bend; }
    bool IsCreated() const { return created; }
    /// The chain and the run beyond form one straight line, which needs no bend.
    bool IsDropped() const { return !workingCopy || state.dropped; }
    /// False where what lies beyond the bend may not be changed.
    bool IsStraightAllowed() const { return !farObjectBlocked; }

    const Kelvra::BasicPoint& GetCorner() const { return state.corner; }
    const Kelvra::BasicPoint& GetInitialCorner() const { return initial.corner; }
    /// From the corner along the run beyond.
    const Kelvra::Vector3& GetFarDirection() const { return farDirection; }
    /// From the corner to the near port.
    double GetLegLength() const;

    /// What the chain's far end connects to.
    const ConstPortRef& GetNearPort() const { return nearPort; }
    ConstPortRef GetFarPort() const;
    const ConstPortRef& GetFarPartner() const { return farPartner; }

    /// Turns towards the node, and moves the corner where the run beyond has no room for the leg. False when
    /// no turn reaches the node.
    bool AdjustToNode(const Kelvra::BasicPoint& node);
    /// Lets a new bend on a riser turn by its width or its height, whichever lies along the leg.
    void AlignSection(const Kelvra::Vector3& leg);
    /// Places the working copy, new or not, with its present angle, or with the turn from the run beyond
    /// where it is laid along that run instead of the axes. False when the node is in line with it.
    bool PlaceCreatedBend(const Kelvra::BasicPoint& node);

    void RecordSnapshot() { snapshot = state; }
    void ReapplySnapshot() { SetState(snapshot); }
    void RestoreInitial() { SetState(initial); }

    /// Ends the life of the working copy, after writing it into the bend if the edit succeeded. Only the
    /// first call counts.
    void Finish(ErrorCode result, Utility::ObjectChangeSets& changes);
    /// Brings the run beyond to where the bend now ends. False when it cannot be re-fitted, or when what lies
    /// beyond may not be changed and no longer holds the bend's port as it is: a bend that rolls over to turn
    /// the other way turns the width of its ports round.
    bool CommitFarSide(Utility::ObjectChangeSets& changes);

private:
    struct State {
        Kelvra::BasicPoint corner;
        double angle = 0.0;
        bool dropped = false;
        bool sectionSwapped = false;
        /// Whether the turn counts from the axis that the run beyond lies a hair off, or from that run
        /// itself.
        bool arrivesAlongAxis = true;
    };

    void TakeBend(const ConstPortRef& outerPort);
    void CreateBend(const ConstPortRef& outerPort, const ConstPortRef& endPort, bool elevate);
    void FindFarLimit();

    void SetState(const State& newState);
    bool HasChanged() const;
    bool FarRunFaces(const Kelvra::Vector3& arrival) const;
    bool KeepsJoints(const ObjectModel::Bend& placed) const;
    bool FacesWherePlaced(const ObjectModel::Bend& laid) const;
    bool RefitFarRun(const ConstRigidSegmentRef& segment, Utility::ObjectChangeSets& changes);
    void JoinFarPartner(Utility::ObjectChangeSets& changes) const;

    /// The chain's port that the bend's near port meets.
    ConstPortRef chainEnd;
    BendRef bend;
    /// Follows the drag: a clone of the bend, or the bend itself if it is new.
    BendRef workingCopy;
    bool created = false;
    ConstPortRef nearPort;
    int nearPortIndex = -1;

    ConstPortRef farPartner;
    Kelvra::Vector3 farDirection;
    /// How far the run beyond may be pushed back.
    Kelvra::BasicPoint farLimit;
    /// The end of the run beyond that stays where it is.
    Kelvra::BasicPoint farFixedEnd;
    bool farStretchable = false;
    bool farObjectBlocked = false;

    /// The node that the working copy was last placed to turn towards.
    std::optional<Kelvra::BasicPoint> placedTowards;
    State state;
    State snapshot;
    State initial;
    ObjectModel::PositionAxes initialAxes;
};

}  // namespace Editing
