#pragma once

#include "geometry/BasicPoint.h"
#include "topology/PortChecks.h"
#include "utility/References.h"

#include <vector>

namespace Utility {

class MEPObjectSet;
struct ObjectChangeSets;

/// Joins the ports untested, and rewrites what both owners record about their partners.
void ConnectPorts(const PortRef& a, const PortRef& b);
/// Answers the former partner, and rewrites what both owners record about their partners.
PortRef DisconnectPort(const PortRef& port);
/// Answers the former partner, and rewrites nothing.
PortRef DisconnectPortQuietly(const PortRef& port);
/// Breaks every connection whose left port belongs to one of the objects and is no longer consistent.
void DisconnectInconsistentPorts(const std::vector<MEPObjectRef>& objects);

/// Frees both ports and joins them, noting every owner whose connections changed. A single port is only
/// freed.
void ReconnectPortsToEachOther(MEPObjectSet* changed, const PortRef& a, const PortRef& b);
void ReconnectPortsToEachOtherConst(ObjectChangeSets* changes, const ConstPortRef& a, const ConstPortRef& b);

/// Whether `a` is consistent and fits `b`, wherever they lie. Without `b`, `failures` is left alone.
bool CanConnectPorts(const ConstPortRef& a, const ConstPortRef& b,
                     Topology::MismatchMask* failures = nullptr);

/// Port 1 for port 0 and the reverse; the port itself when it is its owner's only one.
PortRef GetPortAtOtherEnd(const PortRef& port);
ConstPortRef GetPortAtOtherEndConst(const ConstPortRef& port);

/// Asks the user when there are several; null when there is none or the user cancels.
ConstPortRef ChoosePortFromList(const std::vector<ConstPortRef>& candidates);
/// The port itself, or null at the joint between a segment's side and a take-off.
ConstPortRef GetSelectablePort(const ConstPortRef& port);
/// Whether the point lies on the port's axis, at the port or ahead of it.
bool IsPortInLineWithPoint(const Kelvra::BasicPoint& point, const ConstPortRef& port);

/// Every port of the model at the point, connected or not, in the order of the database.
std::vector<PortRef> FindPortsAtPoint(const Kelvra::BasicPoint& point);
std::vector<ConstPortRef> FindConstPortsAtPoint(const Kelvra::BasicPoint& point);

}  // namespace Utility
