#pragma once

#include "objectmodel/fittings/BendType.h"
#include "topology/PortSize.h"

#include <cstdint>

namespace Routing {

/// Where a change of size goes at a corner.
enum class TransitionRule : std::int32_t { BeforeBend = 0, AfterBend = 1 };

/// The cross-section of a route, in metres, with the options that go with it.
struct SectionDescriptor {
    Topology::Shape shape = Topology::Shape::Circle;
    double width = 0.0;
    double height = 0.0;
    bool insulation = false;
    double insulationThickness = 0.005;
    TransitionRule transitionRule = TransitionRule::BeforeBend;
    ObjectModel::BendType bendType = ObjectModel::BendType::Radius;
    std::int16_t layerIndex = 0;
    std::int16_t mepSystemIndex = 0;

    /// Takes all the values; a circle gets its width as its height.
    void Set(const SectionDescriptor& values);
    void SwapWidthHeight();

    Topology::PortSize GetSize() const { return {width, height, shape}; }
    bool IsCircular() const { return shape == Topology::Shape::Circle; }
    bool IsSquare() const;
    /// Only shape and size count, here and for `==`.
    bool IsSameSection(const SectionDescriptor& other) const { return GetSize() == other.GetSize(); }
    bool operator==(const SectionDescriptor& other) const { return IsSameSection(other); }
};

}  // namespace Routing
