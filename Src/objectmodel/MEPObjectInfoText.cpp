// The text that the host shows with an MEP element. Every line starts with a carriage return.

#include "objectmodel/MEPObject.h"

#include "geometry/services/IndexedStrings.h"
#include "geometry/services/RegistryFlags.h"
#include "host/core/Resources.h"
#include "host/elements/Attributes.h"
#include "objectmodel/DebugInfo.h"
#include "utility/elements/Attributes.h"

namespace ObjectModel {

using Topology::ConstPortRef;

namespace {

constexpr int CaptionList = 32701;
// The values are the positions of the captions within CaptionList, so they must stay in step with
// that resource list.
enum class Caption { System = 1, Connection = 2, Connections = 3 };

struct HostText {
    int list;
    int item;
};
constexpr HostText UnusableSystemText{700, 2};
constexpr HostText NoSystemText{5210, 30};

std::string StartLine(Caption caption)
{
    return '\r' + LoadIndexedString(CaptionList, caption);
}

// An exact point yields one port at most. Otherwise all ports at that place in plan are returned,
// which can include several at different heights. Occupied ports are included in both cases.
std::vector<ConstPortRef> CollectPortsAt(const MEPObject& object, const Kelvra::BasicPoint& point,
                                         bool isExact)
{
    if (!isExact) return object.CollectConstPortsAtPlanPoint(point, /*onlyFree=*/false);
    const ConstPortRef port = object.FindConstPortAt(point, /*onlyFree=*/false);
    return port ? std::vector{port} : std::vector<ConstPortRef>{};
}

// A single port stands on the same line as its caption. Several get a line each, indented by two
// spaces: ports A and B give the plural caption, then "\r  A" and "\r  B".
std::string DescribeConnections(const std::vector<ConstPortRef>& ports)
{
    if (ports.empty()) return {};
    if (ports.size() == 1) return StartLine(Caption::Connection) + ports.front()->GetName();

    std::string text = StartLine(Caption::Connections);
    for (const ConstPortRef& port : ports) text += "\r  " + port->GetName();
    return text;
}

// A negative index gives no text at all, while 0 gives the text for no system. A positive index
// gives the system's name if it can be used for the port's domain, and the text for an unusable
// system otherwise.
std::string DescribeSystem(const Topology::Port& port)
{
    const std::int16_t system = port.GetSystemIndex();
    if (system < 0) return {};
    if (system > 0 && Utility::IsMEPSystemUsableForDomain(system, port.GetDomain()))
        return StartLine(Caption::System) + Utility::MEPSystemAttributes().Get(system)->GetName();

    const auto [list, item] = system == 0 ? NoSystemText : UnusableSystemText;
    return StartLine(Caption::System) + RSGetHostIndString(list, item);
}

}  // namespace

// Connections are described only if a point is given, and the system is that of the main port, so
// an object without one gets no system line. The debug text comes last.
std::string MEPObject::GetInfoText(const std::optional<Kelvra::BasicPoint>& point, bool isPointExact) const
{
    std::string text = point ? DescribeConnections(CollectPortsAt(*this, *point, isPointExact)) : "";
    if (const ConstPortRef mainPort = GetConstMainPort()) text += DescribeSystem(*mainPort);
    return text +
           DumpSymbolDebugInfo(Kelvra::GetLongPreference(Kelvra::Flags::DebugInfoTag), GetConstSymbol());
}

}  // namespace ObjectModel
