#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/Refs.h"
#include "objectmodel/fittings/BendType.h"
#include "topology/ConnectionType.h"
#include "topology/Domain.h"
#include "topology/PortSize.h"

#include <cstdint>
#include <optional>

namespace ObjectModel {
class Bend;
class Transition;
}  // namespace ObjectModel

namespace Routing {
class CurrentRoutingData;
}

// Sets of values that are filled once and written into new default elements. Applying a set does not
// regenerate the element; `UpdateObject` does. A domain other than pipe or cable carrier counts as duct.
namespace Utility {

/// The section of a set that has not been given one. No element knows its shape code.
constexpr Topology::PortSize UnsetSection{0.0, 0.0, static_cast<Topology::Shape>(4)};

/// What straights, bends and transitions have in common.
class CommonParams {
public:
    virtual ~CommonParams() = default;

    /// Takes the insulation, the MEP system and the layer.
    virtual void ReadCrossSection(const Routing::CurrentRoutingData& routing);
    /// Takes the connection type, the connector sizes and the cover.
    void SetConnectionSettings(const Routing::CurrentRoutingData& routing);

    virtual void UpdateObject(const ObjectModel::MEPObjectRef& object) const;

    Kelvra::Vector3 direction;       ///< The part's x axis, from port 0 into the element.
    Kelvra::Vector3 widthDirection;  ///< The part's y axis.
    Kelvra::BasicPoint location;     ///< Of port 0.
    bool insulationShown = false;
    double insulationThickness = 0.0;
    std::int16_t systemIndex = -1;
    std::int16_t layerIndex = 0;
    Topology::ConnectionType connectionType;  ///< The default type leaves the element's own.
    std::optional<double> connectorHeight;    ///< Ducts.
    std::optional<double> connectorDiameter;  ///< Pipes.
    bool covered = false;                     ///< Cable carriers.

protected:
    explicit CommonParams(Topology::Domain domain) : domain(domain) {}

    void ApplyCommonToObject(ObjectModel::MEPObject& object, bool resetOrientation) const;
    /// Writes the one connector setting of the set's domain.
    void ApplyDomainSetting(ObjectModel::MEPObject& object) const;

private:
    Topology::Domain domain;
};

class RigidSegmentParams : public CommonParams {
public:
    static RigidSegmentParams Create(Topology::Domain domain) { return RigidSegmentParams(domain); }

    void ApplyToObject(const Ledra::Ref<ObjectModel::RigidSegment>& segment) const;
    void UpdateObjectWithReferenceZ(const ObjectModel::MEPObjectRef& object, bool updateSymbol) const;

    double straightLength = -1.0;
    Topology::PortSize section = UnsetSection;

private:
    using CommonParams::CommonParams;
};

class BendParams : public CommonParams {
public:
    static BendParams Create(Topology::Domain domain) { return BendParams(domain); }

    /// Also takes the bend type.
    void ReadCrossSection(const Routing::CurrentRoutingData& routing) override;
    /// Without `resetOrientation` the bend keeps its rotation, mirroring and axes.
    void ApplyToObject(const Ledra::Ref<ObjectModel::Bend>& bend, bool resetOrientation) const;

    Topology::PortSize section = UnsetSection;
    ObjectModel::BendType bendType = ObjectModel::BendType::None;
    double bendAngle = Kelvra::Pi;

private:
    using CommonParams::CommonParams;
};

class TransitionParams : public CommonParams {
public:
    static TransitionParams Create(Topology::Domain domain) { return TransitionParams(domain); }

    void ApplyToObject(const Ledra::Ref<ObjectModel::Transition>& transition) const;
    /// Also sets the reference height.
    void UpdateObject(const ObjectModel::MEPObjectRef& object) const override;

    double offsetY = 0.0;
    double offsetZ = 0.0;
    Topology::PortSize firstSection = UnsetSection;
    Topology::PortSize secondSection = UnsetSection;

private:
    using CommonParams::CommonParams;
};

}  // namespace Utility
