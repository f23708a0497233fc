#pragma once

#include "editing/nodes/BendActionBase.h"

namespace Editing {

/// "Stretch" on a straight: drags its free end on its level. The chain swings and stretches, and the bend at
/// its other end turns.
class MoveFreeEndAction : public BendActionBase {
public:
    MoveFreeEndAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

protected:
    std::optional<Kelvra::LocusPair> FindLoci() override;
    bool PrepareSides() override;
    std::unique_ptr<Utility::IFilter> MakeNodeFilter(UI::StatusBarPrompt& prompt) override;
    bool HandleSpecialTarget(NodeTarget kind) override;

private:
    ConstPortRef FindPickedFreePort() const;

    /// Null when something else was picked.
    const ConstRigidSegmentRef segment;
    ConstPortRef freePort;
};

/// "Elevate Node" on the free end of a straight, in the 3D window.
class ElevateFreeEndAction : public MoveFreeEndAction {
public:
    using MoveFreeEndAction::MoveFreeEndAction;

private:
    bool IsElevate() const override { return true; }
    std::optional<Kelvra::LocusPair> FindLoci() override;
    std::unique_ptr<Utility::IFilter> MakeNodeFilter(UI::StatusBarPrompt& prompt) override;
};

}  // namespace Editing
