#pragma once

#include "objectmodel/Refs.h"
#include "objectmodel/Subtype.h"
#include "topology/Domain.h"

#include <vector>

namespace ObjectModel {
class Bend;
class Transition;
}  // namespace ObjectModel

namespace Utility {

/// The tools from whose defaults the pieces of a domain's routes are made.
struct RouteSubtypeTable {
    ObjectModel::Subtype straight;
    ObjectModel::Subtype bend;
    ObjectModel::Subtype transition;
};

/// What routing and editing need to know of a domain. Any other than pipe or cable carrier counts as duct.
class DomainSpecific {
public:
    static DomainSpecific Create(Topology::Domain domain);

    /// The flexible duct while the routing settings ask for it.
    ObjectModel::Subtype GetStraightSubtype() const;
    ObjectModel::Subtype GetRigidStraightSubtype() const;
    /// Tee, take-off and wye, as far as the domain has them.
    std::vector<ObjectModel::Subtype> GetJunctionSubtypes() const;
    const RouteSubtypeTable& GetRouteSubtypeTable() const;
    /// The segment length limit that the preferences now hold.
    double GetPreferenceValue() const;

private:
    struct Row;

    explicit DomainSpecific(const Row& row) : row(&row) {}

    const Row* row;
};

const RouteSubtypeTable& GetDomainSubtypeTable(Topology::Domain domain);

// New elements outside the project; null when the tool's default is no part of that kind.
Ledra::Ref<ObjectModel::RigidSegment> CreateDefaultRigidSegment(const RouteSubtypeTable& table);
Ledra::Ref<ObjectModel::Bend> CreateDefaultBend(const RouteSubtypeTable& table);
Ledra::Ref<ObjectModel::Transition> CreateDefaultTransition(const RouteSubtypeTable& table);

}  // namespace Utility
