#pragma once

#include "host/database/Association.h"
#include "objectmodel/Refs.h"
#include "utility/sets/OrderedSet.h"

// The passes that make connections match the geometry again after a command of the host. They only edit
// connections and note whom that concerns; the connection tracker rewrites the connection data afterwards.
namespace AddOn {

/// From a source to its copies, in the order of copying. The links last for one command.
extern const Ledra::OrderedAssociation1N<ObjectModel::MEPObject, ObjectModel::MEPObject> CopyAssociation;

/// The objects that one command of the host concerns.
struct TrackedObjects {
    using Set = Utility::OrderedSet<ObjectModel::MEPObjectRef>;

    Set tracked;  ///< What the host has copied, changed or made.
    Utility::OrderedSet<ObjectModel::ConstMEPObjectRef> sources;
    Set toRefresh;  ///< Their connection data is rewritten, and the host gets their elements back.
    Set toNotify;   ///< Untracked objects whose connections have changed.
    /// The side ports of take-offs whose objects were made anew; a seat that none takes again is closed.
    std::vector<Topology::PortRef> vacatedSidePorts;

    void NoteChangeOf(const ObjectModel::MEPObjectRef& object);
};

/// Connects each set of copies as their sources are connected. A copy loses the side ports whose take-offs
/// were not copied.
void ReconnectCopies(TrackedObjects& objects);
/// Cuts the connections that no longer fit, and keeps take-offs and their side ports in step. Two objects
/// that were tracked together are trusted to fit unless `checkTrackedPairs` is set.
void CheckTrackedConnections(TrackedObjects& objects, bool checkTrackedPairs);
/// Connects each free port to the first free port that fits it where it lies.
void ConnectFreePorts(TrackedObjects& objects);
/// Removes the side ports that carry no take-off.
void CloseUnusedSidePorts(TrackedObjects& objects);
/// Removes the vacated side ports that are still free, unless their segments may not be edited.
void CloseVacatedSidePorts(TrackedObjects& objects);

}  // namespace AddOn
