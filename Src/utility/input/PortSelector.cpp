#include "utility/input/PortSelector.h"

#include "host/elements/Symb.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"
#include "utility/feedback/Outlines.h"
#include "utility/input/ConnectionSnapping.h"
#include "utility/input/HighlightedElements.h"
#include "utility/input/SnapQueries.h"
#include "utility/input/UserInteractor.h"
#include "utility/network/CollectToken.h"
#include "utility/ports/PortOperations.h"

#include <utility>

namespace Utility {

using Kelvra::BasicPoint;
using Kelvra::UnitZ;
using Kelvra::Vector3;

namespace {

/// Collects a network and lists the element of each object for the highlight as the walk reaches it, while
/// the object's links are still at hand, so that a large network is gone through once.
class HighlightToken final : public Editing::CollectToken {
public:
    using CollectToken::CollectToken;

    void MarkVisited(const ConstMEPObjectRef& object) override
    {
        CollectToken::MarkVisited(object);
        HighlightedElements().push_back(object->GetConstSymbol());
    }
};

ParallelogramCorners CornersAround(const BasicPoint& centre, const Vector3& a, const Vector3& b)
{
    return {centre - a - b, centre + a - b, centre - a + b};
}

}  // namespace

PortSelector::PortSelector() = default;

PortSelector::~PortSelector() = default;

ConstPortRef PortSelector::PickPort(UI::PickerPrompt promptIndex, bool highlightNetwork)
{
    highlight = highlightNetwork;
    const ConstPortRef port = ClickSelectablePort(*this, promptIndex);
    // The last drawing listed the elements of `network`; the highlight ends, and they are kept.
    if (highlight) {
        networkElements.swap(HighlightedElements());
        HighlightedElements().clear();
    }
    return port;
}

void PortSelector::Draw(const BasicPoint& /*start*/, const BasicPoint& current)
{
    const ConstPortRef port = FindSelectablePort(current);
    HighlightedElements().clear();
    networkElements.clear();
    network.reset();
    networkPort = nullptr;
    if (!port) return;

    DrawPortMarker(port);
    if (highlight) HighlightNetwork(port);
}

const OrderedSet<ConstMEPObjectRef>& PortSelector::GetConnectedNetwork(const ConstPortRef& port)
{
    if (!network || port != networkPort) {
        network = std::make_unique<Editing::CollectToken>(port->GetOwner(), /*stopAtEquipment=*/true);
        Editing::TraverseNetwork(*network);
        networkPort = port;
        networkElements.clear();
    }
    return network->GetCollected();
}

ElementList PortSelector::TakeConnectedElements(const ConstPortRef& port)
{
    const OrderedSet<ConstMEPObjectRef>& objects = GetConnectedNetwork(port);
    if (networkElements.empty()) {
        networkElements.reserve(objects.GetSize());
        for (const ConstMEPObjectRef& object : objects) networkElements.push_back(object->GetConstSymbol());
    }
    return std::exchange(networkElements, {});
}

void PortSelector::HighlightNetwork(const ConstPortRef& port)
{
    network = std::make_unique<HighlightToken>(port->GetOwner(), /*stopAtEquipment=*/true);
    Editing::TraverseNetwork(*network);
    networkPort = port;
}

ConstPortRef FindSelectablePort(const BasicPoint& point)
{
    const ConstPortRef port = FindPortNearPoint(point, PortChoice::Any);
    return port ? GetSelectablePort(port) : nullptr;
}

ConstPortRef ClickSelectablePort(IDrawer& drawer, UI::PickerPrompt promptIndex)
{
    UserInteractor interactor(drawer);
    UI::StatusBarPrompt prompt(UI::PromptMode::ConnectionPicker);
    const ConnectionSnapping snapping;
    prompt.SetPrompt(promptIndex);

    ConstPortRef port;
    BasicPoint point;
    while (!port && interactor.GetPoint(point, prompt.GetPromptText()) == InputResult::Accepted)
        port = FindSelectablePort(point);

    prompt.SetDetail({});
    return port;
}

void DrawPortMarker(const ConstPortRef& port)
{
    if (!port) return;

    const double size = (port->GetWidth() + port->GetHeight()) / 20.0;
    const BasicPoint position = port->GetPosition();
    const Topology::PortAxes axes = port->GetDirections();

    if (Is3DDatabase()) {
        const Vector3 along = axes.direction * size;
        const Vector3 across = axes.widthDirection * size;
        const Vector3 up = axes.GetHeightDirection() * size;
        DrawBoxOutline(GetFeedbackDrawer(), CornersAround(position - up, along, across),
                       CornersAround(position + up, along, across));
    } else if (IsFloorPlanDatabase()) {
        const Vector3 side = axes.widthDirection.IsParallel(UnitZ)
                                 ? axes.direction
                                 : axes.widthDirection.Cross(UnitZ).Normalized();
        DrawParallelogram(GetFeedbackDrawer(), CornersAround({position.x, position.y, 0.0},
                                                             side.Cross(UnitZ) * size, side * size));
    }
}

}  // namespace Utility
