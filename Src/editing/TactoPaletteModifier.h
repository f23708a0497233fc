#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"

class NeigData;

namespace EditingLayer {
struct TactoPaletteContent;
}

namespace Editing {

/// Answers the host's question which edits its tacto palette should offer for a pick.
class TactoPaletteModifier {
public:
    /// Unless that is skipped, the click point gets the elevation of what was picked.
    TactoPaletteModifier(const NeigData& pick, const Kelvra::BasicPoint& clickPoint, bool wholeElement,
                         bool skipElevation);

    /// The items of an earlier pick become stale.
    void BuildItems(EditingLayer::TactoPaletteContent& content) const;

private:
    void AdjustClickElevation();

    const NeigData& pick;
    ConstMEPObjectRef object;
    Kelvra::BasicPoint clickPoint;
    bool wholeElement;
};

/// The object's unit is editable, and the tools of its domain can supply the pieces that an edit adds.
bool CanEditFromTactoPalette(const ConstMEPObjectRef& object);

}  // namespace Editing
