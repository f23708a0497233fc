#pragma once

#include "editing/EditActionBase.h"
#include "editing/nodes/NodeEditSides.h"
#include "geometry/GeometricLocus.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/UndoName.h"
#include "utility/sets/ObjectChangeSets.h"

#include <memory>
#include <optional>
#include <vector>

namespace Utility {
class IFilter;
}

namespace Editing {

/// The course of an edit that drags one node of a rigid route: the corner of a bend, or a free end. Until the
/// user confirms a position, only working copies change.
class BendActionBase : public EditActionBase {
public:
    using EditActionBase::EditActionBase;

    bool IsApplicable(bool wholeElement) final;
    ErrorCode Execute() final;

protected:
    /// Where the picked node may go; nothing when the action does not apply. It may move the click point onto
    /// the node.
    virtual std::optional<Kelvra::LocusPair> FindLoci() = 0;
    /// Adds the sides without their neighbours, and the bend at the node if there is one. False when the edit
    /// cannot go on, as where no bend can be made.
    virtual bool PrepareSides() = 0;
    virtual std::unique_ptr<Utility::IFilter> MakeNodeFilter(UI::StatusBarPrompt& prompt) = 0;
    /// Makes the edit ready for a target that is not ordinary. False refuses it.
    virtual bool HandleSpecialTarget(NodeTarget kind) = 0;
    /// Changes the model, within the undo step and in the floor plan's database.
    virtual ErrorCode Apply(const Kelvra::BasicPoint& target);

    virtual bool IsElevate() const { return false; }
    virtual Utility::UndoName GetUndoName() const;
    virtual UI::EditingPrompt GetPrompt() const { return UI::EditingPrompt::RepositionNode; }

    /// The chain whose end 0 lies on the side of the port.
    NodeEditChain MakeChain(const ConstPortRef& startPort) const;
    /// Goes on without a bend at the node.
    void RemoveBend();

    std::optional<Kelvra::LocusPair> loci;
    NodeEditSides sides;
    Utility::ObjectChangeSets changes;

private:
    bool PrepareEdit();
    std::optional<Kelvra::BasicPoint> InputNodePosition();
    Kelvra::Vector3 GetInputPlaneNormal() const;
    void Finish(ErrorCode result);

    void PlaceNeighbours(NodeTarget kind);
    void PlaceBend(const Kelvra::BasicPoint& corner);
    bool CommitSides();
    void PropagateConnections();
    std::vector<ConstPortRef> CollectChangedJoints(bool sidesJoined) const;
    bool CheckPortCompatibility(const std::vector<ConstPortRef>& ports);
    void ConnectFreeEnds();
    void ConnectFreePort(const ConstPortRef& port);
};

}  // namespace Editing
