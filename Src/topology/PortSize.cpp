/*
 * Names section shapes from an indexed text list and compares port sizes within the length
 * tolerance.
 */
#include "topology/PortSize.h"

#include "geometry/Tolerance.h"
#include "geometry/services/IndexedStrings.h"

namespace Topology {

namespace {

constexpr int ShapeNameList = 13000;

}  // namespace

std::string GetPortShapeName(Shape shape)
{
    return LoadIndexedString(ShapeNameList, shape);
}

bool PortSize::operator==(const PortSize& other) const
{
    // Because of the tolerance, equality is not transitive, so it cannot serve as a key for
    // hashing.
    return Kelvra::IsEqualWithin(width, other.width) && Kelvra::IsEqualWithin(height, other.height) &&
           shape == other.shape;
}

bool PortSize::IsEmpty() const
{
    return !Kelvra::IsGreaterWithin(width, 0.0) || !Kelvra::IsGreaterWithin(height, 0.0);
}

}  // namespace Topology
