#pragma once

#include "editing/flexible/MoveFlexibleNodeAction.h"

namespace Editing {

/// "Stretch" on a flexible duct: drags a free end, which may be dropped on a port or on another such duct.
class MoveFlexibleEndAction : public MoveFlexibleNodeAction {
public:
    using MoveFlexibleNodeAction::MoveFlexibleNodeAction;

private:
    std::optional<std::size_t> PrepareVertices(std::vector<Kelvra::BasicPoint>& points) override;
    bool IsFreePortAtClick(const ConstPortRef& port) const;
};

/// "Elevate Node" on a flexible duct, in the 3D window: for an inner control point or a free end.
class ElevateFlexibleNodeAction : public MoveFlexibleNodeAction {
public:
    using MoveFlexibleNodeAction::MoveFlexibleNodeAction;

private:
    std::optional<std::size_t> PrepareVertices(std::vector<Kelvra::BasicPoint>& points) override;
    bool IsElevate() const override { return true; }
    Utility::UndoName GetUndoName() const override { return Utility::UndoName::ElevateNode; }
};

/// "Insert Node" on a flexible duct: drags a new control point out of its curve.
class InsertFlexibleNodeAction : public MoveFlexibleNodeAction {
public:
    using MoveFlexibleNodeAction::MoveFlexibleNodeAction;

private:
    using Points = std::vector<Kelvra::BasicPoint>;

    std::optional<std::size_t> PrepareVertices(Points& points) override;
    bool HandleSpecialTarget(SpecialTarget kind, FlexPath& path) const override;
    Utility::UndoName GetUndoName() const override { return Utility::UndoName::InsertNode; }
    UI::EditingPrompt GetPrompt() const override { return UI::EditingPrompt::DefineNewNode; }

    // Both put the click point on the curve, and answer the last point of the curve up to there.
    std::optional<std::size_t> LocatePickedLine(const Points& curve);
    std::optional<std::size_t> LocatePickedHotspot(const Points& curve, const Points& controlPoints);
};

}  // namespace Editing
