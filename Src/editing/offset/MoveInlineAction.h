#pragma once

#include "editing/offset/OffsetActionBase.h"

namespace Editing {

/// "Move Inline": slides an in-line device, a fitting or a take-off along the straight run in which it sits.
class MoveInlineAction : public OffsetActionBase {
public:
    MoveInlineAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

    bool IsApplicable(bool /*wholeElement*/) override { return CanMoveUnit(); }

private:
    ErrorCode Edit() override;
    void OfferSlideGuide() const;
};

}  // namespace Editing
