#pragma once

#include "editing/nodes/BendActionBase.h"

namespace Editing {

/// "Insert Node" on a straight: splits it at the picked point, and drags a new bend out from there.
class InsertBendAction : public BendActionBase {
public:
    InsertBendAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

private:
    std::optional<Kelvra::LocusPair> FindLoci() override;
    bool PrepareSides() override;
    std::unique_ptr<Utility::IFilter> MakeNodeFilter(UI::StatusBarPrompt& prompt) override;
    bool HandleSpecialTarget(NodeTarget kind) override;
    ErrorCode Apply(const Kelvra::BasicPoint& target) override;

    Utility::UndoName GetUndoName() const override { return Utility::UndoName::InsertNode; }
    UI::EditingPrompt GetPrompt() const override { return UI::EditingPrompt::DefineNewNode; }

    /// Null when something else was picked.
    const ConstRigidSegmentRef segment;
};

}  // namespace Editing
