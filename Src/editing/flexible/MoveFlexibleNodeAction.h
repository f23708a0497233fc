#pragma once

#include "editing/EditActionBase.h"
#include "editing/flexible/FlexNodeEditState.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/UndoName.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ObjectModel {
class FlexibleSegment;
}

namespace Utility {
class MEPObjectSet;
}

namespace Editing {

/// The places of those points that lie on `point`, in space or else in plan.
std::vector<std::size_t> FindVertexIndices(const std::vector<Kelvra::BasicPoint>& points,
                                           const Kelvra::BasicPoint& point, bool in3D);

/// "Move Node" on a flexible duct: drags an inner control point on its level. The other actions on flexible
/// ducts take the same course with another point.
class MoveFlexibleNodeAction : public EditActionBase {
public:
    MoveFlexibleNodeAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

    bool IsApplicable(bool wholeElement) final;
    ErrorCode Execute() final;

protected:
    /// Where the control point was dropped, if not somewhere new.
    enum class SpecialTarget { Start, Neighbour };

    /// Which of the control points is to be dragged, after adding it if it is new. Nothing when the action
    /// does not apply.
    virtual std::optional<std::size_t> PrepareVertices(std::vector<Kelvra::BasicPoint>& points);
    /// False refuses the target.
    virtual bool HandleSpecialTarget(SpecialTarget kind, FlexPath& path) const;

    virtual bool IsElevate() const { return false; }
    virtual Utility::UndoName GetUndoName() const { return Utility::UndoName::MoveNode; }
    virtual UI::EditingPrompt GetPrompt() const { return UI::EditingPrompt::RepositionNode; }

    /// Among control points that lie on each other, the number of the picked hotspot decides.
    std::optional<std::size_t> GetClickedVertexIndex(const std::vector<Kelvra::BasicPoint>& points) const;
    /// The duct's port at that control point; null for an inner one.
    ConstPortRef GetEndPortAt(std::size_t index, std::size_t count) const;

    /// Null when something else was picked.
    const Ledra::ConstRef<ObjectModel::FlexibleSegment> duct;
    const bool in3D;

private:
    std::optional<Kelvra::BasicPoint> InputNodePosition(FlexNodeEditState& state) const;
    Kelvra::Vector3 GetInputPlaneNormal() const;
    bool AcceptTarget(FlexPath& path, const Kelvra::BasicPoint& target) const;
    Utility::MEPObjectSet WriteDuct(const FlexNodeEditState& state) const;

    /// The duct before the drag; nothing while the action does not apply.
    std::optional<FlexPath> initialPath;
};

}  // namespace Editing
