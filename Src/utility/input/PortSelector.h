#pragma once

#include "objectmodel/Refs.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/HighlightedElements.h"
#include "utility/input/IDrawer.h"
#include "utility/sets/OrderedSet.h"

#include <memory>

namespace Editing {
class CollectToken;
}

namespace Utility {

/// Lets the user click a connection, and marks the one under the cursor.
class PortSelector : public IDrawer {
public:
    PortSelector();
    ~PortSelector() override;

    /// Null when the user gave up. With `highlightNetwork`, all that is connected lights up under the cursor.
    Topology::ConstPortRef PickPort(UI::PickerPrompt prompt, bool highlightNetwork);

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

    /// Everything connected to the port, in the order of the walk from its owner. Valid until the selector
    /// draws again or is asked for another port's network.
    const OrderedSet<ObjectModel::ConstMEPObjectRef>& GetConnectedNetwork(const Topology::ConstPortRef& port);
    /// The element of each object of `GetConnectedNetwork(port)`, in its order, and null for an object
    /// without one. The list that the last drawing highlighted is handed over, once, when it is of this port:
    /// the pointer last stood where the user clicked, and nothing changes the model while a point is asked
    /// for, so each element is looked up once. The caller owns the list.
    ElementList TakeConnectedElements(const Topology::ConstPortRef& port);

private:
    void HighlightNetwork(const Topology::ConstPortRef& port);

    bool highlight = false;
    /// The port whose network the last drawing highlighted, and its elements, kept when the pick ends.
    Topology::ConstPortRef highlightedPort;
    ElementList highlightedElements;
    /// The last network asked for, and the port from which its walk started.
    std::unique_ptr<Editing::CollectToken> network;
    Topology::ConstPortRef networkPort;
};

/// A small box around the port, or a square in the plan.
void DrawPortMarker(const Topology::ConstPortRef& port);

/// The connection under the point that may be picked; null at the joint between a segment and a take-off.
Topology::ConstPortRef FindSelectablePort(const Kelvra::BasicPoint& point);
/// Asks for clicks, with the cursor snapping to connections, until one hits a connection that may be picked.
/// Null when the user gave up. `drawer` draws the feedback meanwhile.
Topology::ConstPortRef ClickSelectablePort(IDrawer& drawer, UI::PickerPrompt promptIndex);

}  // namespace Utility
