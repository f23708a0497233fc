#pragma once

#include "addon/reactions/refitting/EndRefit.h"
#include "geometry/Vector3.h"
#include "topology/Domain.h"

#include <vector>

namespace BexelElem {
class Symb;
}

namespace Editing {

/// Closes the gaps and overlaps that the host's marquee stretch has left in straight runs. The elements have
/// been moved already, and still hold their connections.
class MarqueeEditing {
public:
    /// `direction` is a level unit vector, or zero.
    MarqueeEditing(const Ledra::RefList<BexelElem::Symb>& movedElements, const Kelvra::Vector3& direction);

    /// False when there is no direction.
    bool Run();

private:
    void CollectOpenDomains(const ConstMEPObjectRef& object);
    bool AreStraightsAvailable() const;

    /// A joint that the stretch has opened: the moved port has left its partner behind, or has run into it.
    struct OpenedJoint {
        PortRef moved;
        PortRef fixed;
        bool isGap;
    };
    std::vector<OpenedJoint> ReleaseOpenedJoints(const MEPObjectRef& object) const;
    void CloseGap(const PortRef& moved, const PortRef& fixed);
    void Bridge(const PortRef& moved, const PortRef& fixed);
    void ResolveOverrun(const ConstPortRef& moved, const ConstPortRef& fixed);
    bool LiesBeyond(const ConstPortRef& port, const ConstPortRef& mark) const;
    /// Re-fits the straights from `end` onwards so that they meet `outerPort`.
    bool CreatePlumb(const ConstPortRef& end, const ConstPortRef& outerPort);
    /// Removes the straights from `start` up to the owner of `stop`, which stays, or without `stop` up to the
    /// free end of the run.
    static void DeletePlumb(const ConstPortRef& start, const ConstPortRef& stop);

    Kelvra::Vector3 direction;
    std::vector<MEPObjectRef> objects;
    /// The domains in which a connection lies open along its axis, so that a straight may be needed.
    std::vector<Topology::Domain> stretchDomains;
    RefitRecord record;
};

}  // namespace Editing
