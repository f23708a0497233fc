#pragma once

#include "editing/offset/OffsetLimits.h"
#include "geometry/Matrix3x3.h"
#include "objectmodel/Refs.h"

#include <map>
#include <set>
#include <vector>

namespace Editing {

/// What the objects of a network have decided about an offset. They fill it through the offset tokens, and
/// the offset engine applies it. Most tables go by id, so that they serve the project's objects and their
/// copies in a work space alike.
class OffsetTables : public OffsetLimits {
public:
    /// A reference port that is not the start object's own is dropped.
    OffsetTables(const ObjectModel::ConstMEPObjectRef& start, const Topology::ConstPortRef& port,
                 const Kelvra::BasicPoint& referencePoint, const Kelvra::Vector3& planeNormal);

    const ObjectModel::ConstMEPObjectRef& GetStartObject() const { return startObject; }

protected:
    friend class OffsetTokenBase;

    ObjectModel::ConstMEPObjectRef startObject;
    Topology::ConstPortRef referencePort;

    /// Every project object that the offset may change, in the order added.
    std::vector<ObjectModel::ConstMEPObjectRef> affectedObjects;
    std::set<Ledra::Id> affectedIds;
    /// For the offset v, an object with the matrix M is displaced by M v.
    std::map<Ledra::Id, Kelvra::Matrix3x3> moveTransforms;
    /// The ports at which a segment is to be inserted and stretched, with that segment's matrix.
    std::map<Topology::ConstPortRef, Kelvra::Matrix3x3> portTransforms;
    /// The walks do not go through these ports, and their joints may open.
    std::set<Ledra::Id> handledPorts;
    /// Transitions that would rather move with the neighbour at their larger end.
    std::set<Ledra::Id> carriedObjects;
    /// Rigid segments whose straight run is re-fitted after the move.
    std::set<Ledra::Id> stretchedSegments;
};

}  // namespace Editing
