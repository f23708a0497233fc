/*
 * Sets up the drags of a terminal with exactly one port. A port that faces sideways lets it move
 * on its level, and one that faces up or down lets it be elevated. Where neither the port nor the
 * view allows the drag, the move stays unset and IsApplicable refuses.
 */
#include "editing/offset/EndtypeActions.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/devices/FlowTerminal.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/Editability.h"

namespace Editing {

namespace {

using Kelvra::UnitZ;
using Kelvra::Vector3;
using Utility::UndoName;

/// Of the upright plane that faces the viewer; zero for one who looks straight up or down.
Vector3 GetUprightPlaneNormal()
{
    if (!Utility::Is3DDatabase()) return Kelvra::UnitX;
    // A view along (0, 1, -1) has the level part (0, 1, 0), which turned round gives (0, -1, 0),
    // the normal towards the viewer.
    return -Kelvra::ToVector(HostApi::Services().GetCamera().GetViewVector()).InPlan();
}

}  // namespace

bool EndtypeActionBase::IsApplicable(bool /*wholeElement*/)
{
    // The move is tested first because the next test reads its object.
    return move && Utility::IsElementEditable(move->object) && CanNetworkFollow();
}

ConstPortRef EndtypeActionBase::GetTerminalPort() const
{
    const auto terminal = ObjectModel::FlowTerminal::CastFrom(GetUsableObject());
    return terminal && terminal->GetPortCount() == 1 ? terminal->GetConstPort(0) : nullptr;
}

MoveEndtypeAction::MoveEndtypeAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : EndtypeActionBase(pick, clickPoint)
{
    const ConstPortRef port = GetTerminalPort();
    if (port && port->GetDirection().IsPerpendicular(UnitZ))
        move = Move{port->GetOwner(), port, UnitZ, UndoName::MoveTerminal};
}

ElevateEndtypeAction::ElevateEndtypeAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : EndtypeActionBase(pick, clickPoint)
{
    const ConstPortRef port = GetTerminalPort();
    if (!port || !port->GetDirection().IsParallel(UnitZ)) return;

    const Vector3 normal = GetUprightPlaneNormal();
    // A view straight up or down has no level part, so there is no upright plane to drag in.
    if (normal.IsNotLongerThan(Kelvra::Tolerance)) return;

    move = Move{port->GetOwner(), port, normal, UndoName::ElevateTerminal, /*slideDirection=*/UnitZ};
}

}  // namespace Editing
