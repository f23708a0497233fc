#include "standin/interaction/Views.h"

#include "standin/core/Host.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Switches.h"
#include "standin/script/Action.h"

#include <array>
#include <cmath>

// Nothing is rendered, so screen coordinates are model coordinates and the model hides no line.
VM::Coord3 Modra::Camera::PointScreen2Model(const VM::Coord3& screenPoint) const
{
    return screenPoint;
}

VM::Array<Modra::LinePiece> Modra::HideLinesWithModel(const Sight&, const VM::Array<LinePiece>& lines)
{
    return lines;
}

namespace Standin {
namespace {

constexpr double CameraDistance = 30.0;
constexpr Coord2 WindowScale{100.0, 100.0};

void ChangeWindow(Action& action)
{
    constexpr std::array Windows{DatabaseType::FloorPlan, DatabaseType::Model3D, DatabaseType::Section};
    Views& views = Views::Get();
    views.window = views.database = Windows.at(action.Choice({"plan", "3d", "section"}));
    PointInput::Get().EndOperation();
    Module::Get().Send(HostEvent::WindowChanged);
}

void ChangeView(Action& action)
{
    const Coord3 direction{action.Number(), action.Number(), action.Number()};
    const double length = Length(direction);
    if (length == 0.0 || !std::isfinite(length)) action.Fail("the view needs a direction");
    Views::Get().viewVector = Unit(direction);
}

const Actions actions{
    {"window", "plan|3d|section", &ChangeWindow},
    {"view", "DX DY DZ", &ChangeView, When::AlsoWhileWaiting},
};

}  // namespace

Views& Views::Get()
{
    return RunState<Views>();
}

Coord3 Views::GetViewDirection() const
{
    if (In3D()) return viewVector;
    return window == DatabaseType::FloorPlan ? Coord3{0.0, 0.0, -1.0} : Coord3{0.0, 1.0, 0.0};
}

Modra::Camera Views::GetCamera() const
{
    using enum Modra::ProjectionType;
    return {RunState<Switches>().perspective ? Perspective : Parallel, -CameraDistance * viewVector,
            viewVector, WindowScale};
}

}  // namespace Standin
