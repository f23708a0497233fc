#pragma once

#include "geometry/BasicPoint.h"
#include "topology/PortChecks.h"
#include "utility/References.h"

#include <vector>

namespace Editing {

/// An MEP object together with the take-offs mounted on it, which cannot be edited apart from it. The members
/// are found anew by every query.
class UnitManager {
public:
    /// A mounted take-off stands for the object that carries it, and its port for the carrying port. A port
    /// of another object is ignored.
    explicit UnitManager(const ConstMEPObjectRef& object, const ConstPortRef& port = {});

    const ConstMEPObjectRef& GetMainObject() const { return mainObject; }
    const ConstPortRef& GetReferencePort() const { return referencePort; }
    /// The main object's port opposite the reference port.
    const ConstPortRef& GetThroughPort() const { return throughPort; }
    bool HasThroughPort() const;

    /// In the order of the carrying ports.
    std::vector<ConstTakeOffRef> GetTakeOffs() const;
    /// The main object, then its take-offs; nothing for an empty unit.
    std::vector<ConstMEPObjectRef> GetMembers() const;

    bool IsEditable() const;
    bool HasBlockedMember() const;
    bool IsConsistent(const Topology::ConsistencyChecks& checks = {.compatibility = true}) const;

    /// Where the unit meets the outside at a port of a member: the branch, when a take-off sits there.
    ConstPortRef GetExternalPort(const ConstPortRef& port) const;
    std::vector<ConstPortRef> GetConnectedExternalPorts() const;
    /// The same without the reference port and the through port.
    std::vector<ConstPortRef> GetConnectedBranchPorts() const;

    /// The foot of the carrying port on the axis of the main object, which must be a rigid segment.
    Kelvra::BasicPoint GetTakeOffPosition(const ConstTakeOffRef& takeOff) const;
    /// Nearest to the reference port first.
    std::vector<ConstTakeOffRef> GetTakeOffsAlongSegment() const;

private:
    std::vector<ConstPortRef> GetMainPorts() const;
    std::vector<ConstPortRef> ConnectedExternalPortsAt(const std::vector<ConstPortRef>& mainPorts) const;

    ConstMEPObjectRef mainObject;
    ConstPortRef referencePort;
    ConstPortRef throughPort;
};

}  // namespace Editing
