/*
 * Copies, swaps and compares section sizes; Set keeps a circle's two sizes equal, and IsSquare
 * compares them within the geometry tolerance.
 */
#include "routing/SectionDescriptor.h"

#include "geometry/Tolerance.h"

#include <utility>

namespace Routing {

void SectionDescriptor::Set(const SectionDescriptor& values)
{
    *this = values;
    if (IsCircular()) height = width;
}

void SectionDescriptor::SwapWidthHeight()
{
    std::swap(width, height);
}

bool SectionDescriptor::IsSquare() const
{
    return Kelvra::IsEqualWithin(width, height);
}

}  // namespace Routing
