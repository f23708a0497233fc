#pragma once

#include "objectmodel/Refs.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/IDrawer.h"

namespace Utility {

/// Lets the user click a connection, and marks the one under the cursor.
class PortSelector : public IDrawer {
public:
    /// Null when the user gave up. With `highlightNetwork`, all that is connected lights up under the cursor.
    Topology::ConstPortRef PickPort(UI::PickerPrompt prompt, bool highlightNetwork);

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

private:
    bool highlight = false;
};

/// A small box around the port, or a square in the plan.
void DrawPortMarker(const Topology::ConstPortRef& port);

/// The connection under the point that may be picked; null at the joint between a segment and a take-off.
Topology::ConstPortRef FindSelectablePort(const Kelvra::BasicPoint& point);
/// Asks for clicks, with the cursor snapping to connections, until one hits a connection that may be picked.
/// Null when the user gave up. `drawer` draws the feedback meanwhile.
Topology::ConstPortRef ClickSelectablePort(IDrawer& drawer, UI::PickerPrompt promptIndex);

}  // namespace Utility
