// The menu command: the two picks with their preview, the zoom to the path and the dialog. The model
// changes only in the deferred step that the command schedules.

#include "ui/resize/PortResize.h"

#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "ui/common/Rects.h"
#include "ui/preferences/PortResizeDlg.h"
#include "ui/resize/ResizeCommand.h"
#include "utility/input/HighlightedElements.h"
#include "utility/network/ResizePath.h"
#include "utility/ports/PortOperations.h"

#include <algorithm>
#include <limits>

namespace Editing {

using Kelvra::BasicPoint;
using Utility::HighlightedElements;

namespace {

/// The one resize that is being picked or waits for its deferred step.
std::unique_ptr<PortResize> CurrentPortResize;

/// The part of a plan box that is left free around the path.
constexpr double ZoomMargin = 0.1;

HostServices::ElementList CollectHostElements(const PortResize::Path& path)
{
    HostServices::ElementList elements;
    for (const MEPObjectRef& object : path) elements.push_back(object->GetConstSymbol());
    return elements;
}

VM::Box2 EmptyBox()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return {infinity, infinity, -infinity, -infinity};
}

VM::Box2 Unite(const VM::Box2& a, const VM::Box2& b)
{
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
            std::max(a.yMax, b.yMax)};
}

bool IsEmptyBox(const VM::Box2& box)
{
    constexpr double tolerance = 1e-12;
    return box.xMax - box.xMin < -tolerance || box.yMax - box.yMin < -tolerance;
}

VM::Box2 GrowByMargin(VM::Box2 box)
{
    UI::ShrinkRect(box, -(box.xMax - box.xMin) * ZoomMargin, -(box.yMax - box.yMin) * ZoomMargin);
    return box;
}

PortRef Modifiable(const ConstPortRef& port)
{
    return Ledra::ConstCast(port);
}

/// The picked connection as a port of the path's end element.
PortRef OnPathEnd(const PortRef& port, const MEPObjectRef& endElement)
{
    return port->GetOwner() == endElement ? port : port->GetConnectedPort();
}

void RunScheduledResize()
{
    if (!CurrentPortResize) return;
    CurrentPortResize->Execute();
    CurrentPortResize.reset();
}

/// Shows the dialog over the highlighted path; true when the user confirmed it and the resize is scheduled.
bool ScheduleResize(PortResize& resize)
{
    HostServices& host = HostApi::Services();
    resize.ZoomToPath();
    host.HighlightElements(HighlightedElements());

    const Topology::Domain domain = Topology::DomainIndexToCode(resize.GetStartPort()->GetConnectorClass());
    UI::PortResizeDlg dialog(domain);
    const bool confirmed = dialog.Invoke();
    host.RemoveHighlight();
    if (!confirmed) return false;

    resize.SetSettings(dialog.GetSettings());
    HighlightedElements().clear();
    host.DeferCall(&RunScheduledResize);
    return true;
}

}  // namespace

void RunResizeMEPElements()
{
    // The menus stay available while a pick waits. The resize that is under way goes on, and no second one
    // starts inside it.
    if (CurrentPortResize) return;
    CurrentPortResize = std::make_unique<PortResize>();
    CurrentPortResize->PickConnections();

    const bool scheduled = !CurrentPortResize->GetPath().empty() && ScheduleResize(*CurrentPortResize);
    Utility::ElementList().swap(HighlightedElements());
    if (!scheduled) CurrentPortResize.reset();
}

void PortResize::PickConnections()
{
    path.clear();
    startPort = Modifiable(selector.PickPort(UI::PickerPrompt::ResizeStart, /*highlightNetwork=*/false));
    if (!startPort) return;

    endPort = Modifiable(Utility::ClickSelectablePort(*this, UI::PickerPrompt::ResizeEnd));
    if (!endPort) return;

    for (const ConstMEPObjectRef& object : Utility::CollectResizePath(startPort, endPort))
        path.push_back(Ledra::ConstCast(object));
    if (path.empty()) return;

    startPort = OnPathEnd(startPort, path.front());
    endPort = OnPathEnd(endPort, path.back());
}

void PortResize::Draw(const BasicPoint& /*start*/, const BasicPoint& current)
{
    Utility::DrawPortMarker(Utility::GetSelectablePort(startPort));
    HighlightedElements().clear();

    const ConstPortRef target = Utility::FindSelectablePort(current);
    if (!target) return;
    for (const ConstMEPObjectRef& object : Utility::CollectResizePath(startPort, target))
        HighlightedElements().push_back(object->GetConstSymbol());
}

void PortResize::ZoomToPath() const
{
    DatabaseInfo window;
    if (HostApi::DatabaseControl(DatabaseRequest::GetCurrentWindow, window) != NoError) return;

    if (window.type == DatabaseType::Model3D) {
        HostApi::Services().Zoom3DToElements(CollectHostElements(path));
        return;
    }
    VM::Box2 box = EmptyBox();
    for (const MEPObjectRef& object : path) box = Unite(box, object->GetConstSymbol()->GetPlanBox());
    if (!IsEmptyBox(box)) HostApi::ViewControl(GrowByMargin(box));
}

}  // namespace Editing
