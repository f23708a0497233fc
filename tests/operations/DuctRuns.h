#pragma once

#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "tests/support/Elements.h"
#include "utility/References.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

constexpr double Level = 2.4;
constexpr Topology::PortSize FlatDuct{0.4, 0.2, Topology::Shape::Rectangle};

/// Ducts built through the object model, for tests of the operations beneath the tools.
class DuctRuns : public Scenario {
protected:
    using Segments = std::vector<Utility::RigidSegmentRef>;

    /// Makes the change one undo step. It must leave a sound model, with all derived data up to date.
    void Edit(const std::function<void()>& change);

    /// Connected straights from the origin along +x.
    Segments LayRun(const std::vector<double>& lengths);
    /// Adds an element by its port 0.
    ObjectModel::MEPObjectRef Attach(const std::string& part, const Topology::PortRef& target);
    /// Sets a junction or a take-off into the segment at x, branching towards -y. Null when it does not fit.
    ObjectModel::MEPObjectRef Insert(const std::string& part, const Utility::RigidSegmentRef& segment,
                                     double x, const std::optional<Topology::PortSize>& size = std::nullopt);

    static std::vector<ObjectModel::MEPObjectRef> AllObjects();
    /// The lengths of the straights of the segment's run, from its port 0 side.
    static std::vector<double> LengthsOfRun(const Utility::ConstRigidSegmentRef& segment);
    static ObjectModel::ConstMEPObjectRef Neighbour(const ObjectModel::ConstMEPObjectRef& object, int port);
};

}  // namespace Testing
