#pragma once

#include "topology/Domain.h"
#include "utility/References.h"

namespace Elvo {
class GeneralElem;
}

namespace Utility {

/// A proxy of a linked module; with the ownership check also what another user reserved or a layer locks.
bool IsElementLocked(const Ledra::ConstRef<Ledra::Object>& object, bool checkOwnership);

/// Locked, or no proper MEP element.
bool IsElementBlocked(bool checkOwnership, const ConstMEPObjectRef& object);
bool IsElementUnblocked(bool checkOwnership, const ConstMEPObjectRef& object);

/// Not blocked, and not excluded from editing by its own lock, its layer or its group.
bool IsElementEditable(const ConstMEPObjectRef& object);
/// The user has locked the element itself, or protected its layer, against edits.
bool IsElementProtectedByUser(const ConstMEPObjectRef& object);
/// Joining a port, or moving or closing a side port, rewrites the connection data of its owner, so an element
/// that may not be touched takes no new connection and keeps its side ports: one that is blocked, or that its
/// user has locked or put on a protected layer.
bool MayTakeNewConnection(const ConstMEPObjectRef& object);

bool IsHostElementGrouped(const ConstMEPObjectRef& object);
bool HasBlockedNeighbour(const ConstMEPObjectRef& object);
/// Whether the host lets grouped elements be edited one by one.
bool MayEditGroupedElements();

Ledra::ConstRef<Elvo::GeneralElem> CastToGeneralElement(const Ledra::ConstRef<Ledra::Object>& object);

/// Accepts the objects that a tool of one domain created.
struct CreatorToolDomainMatches {
    Topology::Domain domain;

    bool operator()(const ConstMEPObjectRef& object) const;
};

}  // namespace Utility
