#pragma once

#include "topology/PortSize.h"

namespace UI {

constexpr int RectangularSectionImage = 9005;
constexpr int CircularSectionImage = 9006;
constexpr int OvalSectionImage = 9007;

/// The picture that shows a cross-section of this shape, in the routing palette and the resize dialog.
constexpr int SectionImage(Topology::Shape shape)
{
    switch (shape) {
    case Topology::Shape::Circle: return CircularSectionImage;
    case Topology::Shape::Oval: return OvalSectionImage;
    case Topology::Shape::Rectangle: break;
    }
    return RectangularSectionImage;
}

}  // namespace UI
