#pragma once

#include "geometry/BasicPoint.h"
#include "host/elements/NeigData.h"

namespace EditingLayer {
struct TactoPaletteContent;
}

namespace Editing {

/// Offers the edit actions that apply to a pick in the host's tacto palette.
class TactoPaletteModifier {
public:
    /// A click in the floor plan has no height, so the picked element's is looked up.
    TactoPaletteModifier(const NeigData& pick, const Kelvra::BasicPoint& clickPoint, bool wholeElement,
                         bool skipElevation);

    void BuildItems(EditingLayer::TactoPaletteContent& content) const;

private:
    NeigData pick;
    Kelvra::BasicPoint clickPoint;
    bool wholeElement;
};

/// Deletes the actions of the last palette.
void ClearTactoPaletteActions();

}  // namespace Editing
