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
#include "utility/sets/AddressSet.h"

#include <utility>

namespace Utility {

using Kelvra::BasicPoint;
using Kelvra::UnitZ;
using Kelvra::Vector3;

namespace {

/// Lists the element of each object of a network for the highlight as the walk reaches it, while the object's
/// links are still at hand, so that a large network is gone through once. It tells the objects it has reached
/// by their records, which the model keeps while the walk runs, and holds no reference to them: it neither
/// counts one more holder into each object nor lets go of them all when it ends.
class HighlightToken final : public Editing::CollectToken {
public:
    using CollectToken::CollectToken;

    void MarkVisited(const ConstMEPObjectRef& object) override
    {
        reached.Add(object.GetRecord().get());
        HighlightedElements().push_back(ObjectModel::MEPObject::GetSymbolOf(object));
    }
    bool IsVisited(const ConstMEPObjectRef& object) const override
    {
        return reached.Contains(object.GetRecord().get());
    }

private:
    AddressSet reached;
};

/// A port's marker is a square, in 3D a cube, a fifth as wide as the port's mean side.
constexpr double MarkersAcrossPort = 5.0;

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
    // The last drawing listed the elements of the network of `highlightedPort`; the highlight ends, and they
    // are kept. A pick with no drawing since the last one has no list, and the network is walked when asked.
    // The next highlight starts with room for as many: the next network lit up is mostly this one again, and
    // a large network's list would otherwise grow from nothing, moving what it holds at each step, into
    // memory that is not at hand.
    if (highlight) {
        highlightedElements.swap(HighlightedElements());
        HighlightedElements().clear();
        HighlightedElements().reserve(highlightedElements.size());
        if (highlightedElements.empty()) highlightedPort = nullptr;
    }
    return port;
}

void PortSelector::Draw(const BasicPoint& /*start*/, const BasicPoint& current)
{
    const ConstPortRef port = FindSelectablePort(current);
    HighlightedElements().clear();
    highlightedElements.clear();
    highlightedPort = nullptr;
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
    }
    return network->GetCollected();
}

ElementList PortSelector::TakeConnectedElements(const ConstPortRef& port)
{
    if (highlightedPort && port == highlightedPort) {
        highlightedPort = nullptr;
        return std::exchange(highlightedElements, {});
    }

    const OrderedSet<ConstMEPObjectRef>& objects = GetConnectedNetwork(port);
    ElementList elements;
    elements.reserve(objects.GetSize());
    for (const ConstMEPObjectRef& object : objects) elements.push_back(object->GetConstSymbol());
    return elements;
}

void PortSelector::HighlightNetwork(const ConstPortRef& port)
{
    HighlightToken token(port->GetOwner(), /*stopAtEquipment=*/true);
    Editing::TraverseNetwork(token);
    highlightedPort = port;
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

    const double meanSide = (port->GetWidth() + port->GetHeight()) / 2.0;
    const double size = meanSide / MarkersAcrossPort / 2.0;  // half the marker's side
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
