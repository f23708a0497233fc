#pragma once

#include "editing/nodes/BendActionBase.h"

namespace Editing {

/// "Move Node" on a bend: drags its corner on its level. The chains on both sides swing and stretch, and the
/// bends at their far ends turn.
class MoveBendAction : public BendActionBase {
public:
    MoveBendAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

protected:
    std::optional<Kelvra::LocusPair> FindLoci() override;
    bool PrepareSides() override;
    std::unique_ptr<Utility::IFilter> MakeNodeFilter(UI::StatusBarPrompt& prompt) override;
    bool HandleSpecialTarget(NodeTarget kind) override;

    /// Null when something else was picked.
    const ConstBendRef bend;

private:
    bool IsCornerPicked() const;
    ConstPortRef GetPartner(int portIndex) const;
    bool CanDoWithoutBend(NodeTarget kind);
};

/// "Elevate Node" on a bend, in the 3D window.
class ElevateBendAction : public MoveBendAction {
public:
    using MoveBendAction::MoveBendAction;

private:
    bool IsElevate() const override { return true; }
    std::optional<Kelvra::LocusPair> FindLoci() override;
    std::unique_ptr<Utility::IFilter> MakeNodeFilter(UI::StatusBarPrompt& prompt) override;
};

}  // namespace Editing
