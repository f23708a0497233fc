#include "utility/ports/PortOperations.h"

#include "host/elements/ElemSet.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPBoundingBoxQuery.h"
#include "objectmodel/MEPObject.h"

namespace Utility {

std::vector<PortRef> FindPortsAtPoint(const Kelvra::BasicPoint& point)
{
    const VM::Box2 box{point.x, point.y, point.x, point.y};
    std::vector<PortRef> found;
    for (const auto& element : BexelES::FloorPlan::Get().GetConnectedElems(MEPBoundingBoxQuery(box), box)) {
        const MEPObjectRef object =
            ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(element));
        for (const PortRef& port : ObjectModel::MEPObject::GetPortsOf(object)) {
            if (port->GetPosition().IsCoincident(point)) found.push_back(port);
        }
    }
    return found;
}

std::vector<ConstPortRef> FindConstPortsAtPoint(const Kelvra::BasicPoint& point)
{
    const std::vector<PortRef> found = FindPortsAtPoint(point);
    return {found.begin(), found.end()};
}

}  // namespace Utility
