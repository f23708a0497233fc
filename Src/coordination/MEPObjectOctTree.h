#pragma once

#include "host/coordination/OctTree.h"
#include "host/services/HostTypes.h"
#include "objectmodel/Refs.h"

#include <vector>

namespace Coordination {

class ProcessIndicator;

/// The MEP objects that take part in a collision run, filed by the boxes of their bodies.
class MEPObjectOctTree {
public:
    /// An element that takes part, with its MEP object.
    struct Member {
        Ledra::Ref<BexelElem::Symb> element;
        ObjectModel::MEPObjectRef object;
    };

    // False when the user stopped the gathering.
    bool FillFromAllMEPElements(ProcessIndicator& indicator);
    bool FillFromCoordinationSet(ProcessIndicator& indicator);

    bool IsEmpty() const { return entries.empty(); }
    void Insert(const VM::Box3& box, const ObjectModel::MEPObjectRef& object);
    /// The objects whose box meets this one, in the order of inserting.
    std::vector<ObjectModel::MEPObjectRef> Query(const VM::Box3& box) const;

private:
    struct Entry {
        ObjectModel::MEPObjectRef object;
        double zMin;
        double zMax;
    };

    bool Build(const std::vector<Member>& elements, ProcessIndicator& indicator);

    QuadTree::OctTree tree;
    std::vector<Entry> entries;
};

}  // namespace Coordination
