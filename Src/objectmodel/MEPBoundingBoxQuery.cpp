/*
 * Selects elements by their extent in plan. Matches skips whatever has no MEP object, widens the
 * element's plan box to take in its ports, and leaves the comparison with the query's box to
 * BoxesMeet.
 */
#include "objectmodel/MEPBoundingBoxQuery.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"

#include <algorithm>

namespace Utility {

namespace {

const VM::ClassInfo classInfo{"MEPBoundingBoxQuery", VM::Guid(), {1, 0}};

VM::Box2 GrownTo(const VM::Box2& box, const Kelvra::BasicPoint& point)
{
    return {std::min(box.xMin, point.x), std::min(box.yMin, point.y), std::max(box.xMax, point.x),
            std::max(box.yMax, point.y)};
}

}  // namespace

bool BoxesMeet(const VM::Box2& a, const VM::Box2& b, BoxContact contact, double tolerance)
{
    // Each value is how far the boxes overlap as seen from one side; a negative one is a gap.
    // Boxes that just touch give 0, which passes Meet but fails Overlap.
    const double overlaps[] = {a.xMax - b.xMin, b.xMax - a.xMin, a.yMax - b.yMin, b.yMax - a.yMin};
    return std::ranges::all_of(overlaps, [&](double overlap) {
        return contact == BoxContact::Overlap ? overlap > tolerance : overlap >= -tolerance;
    });
}

const VM::ClassInfo& MEPBoundingBoxQuery::GetClassInfo()
{
    return classInfo;
}

bool MEPBoundingBoxQuery::Matches(const Ledra::ConstRef<Ledra::Object>& object) const
{
    const auto element = Ledra::DynamicCast<BexelElem::Symb>(object);
    const ObjectModel::ConstMEPObjectRef mepObject = ObjectModel::MEPObjectOfSymbol(element);
    if (!mepObject) return false;

    // Ports may lie outside the plan box, so the extent starts from the box and grows port by
    // port.
    VM::Box2 extent = element->GetPlanBox();
    for (const Topology::ConstPortRef& port : mepObject->GetConstPorts())
        extent = GrownTo(extent, port->GetPosition());
    return BoxesMeet(box, extent, BoxContact::Meet, Kelvra::Tolerance);
}

}  // namespace Utility
