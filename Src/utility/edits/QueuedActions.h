#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Errors.h"
#include "utility/References.h"

#include <memory>
#include <utility>
#include <vector>

namespace Utility {

/// A change to the model that waits until the route is confirmed.
class QBaseAction {
public:
    QBaseAction() = default;
    QBaseAction(const QBaseAction&) = delete;
    QBaseAction& operator=(const QBaseAction&) = delete;
    virtual ~QBaseAction() = default;

    virtual void Execute() = 0;
};

using ActionQueue = std::vector<std::unique_ptr<QBaseAction>>;

/// First appended first. The actions stay in the queue.
void ExecuteQueuedActions(const ActionQueue& queue);

/// Frees a port and its partner.
class QDisconnectBoth : public QBaseAction {
public:
    explicit QDisconnectBoth(const PortRef& connectedPort) : port(connectedPort) {}
    void Execute() override;

private:
    PortRef port;
};

/// Moves an end of a rigid segment; its take-offs stay where they are.
class QSetPortPosition : public QBaseAction {
public:
    QSetPortPosition(const RigidSegmentRef& owner, const PortRef& endPort, const Kelvra::BasicPoint& target);
    void Execute() override;

private:
    RigidSegmentRef segment;
    PortRef port;
    Kelvra::BasicPoint position;
};

/// Deletes elements in the order given.
class QDeleteObjects : public QBaseAction {
public:
    explicit QDeleteObjects(std::vector<MEPObjectRef> doomed) : objects(std::move(doomed)) {}
    void Execute() override;

private:
    std::vector<MEPObjectRef> objects;
};

/// For elements that the running route made.
class QDeleteNotInDatabase : public QDeleteObjects {
public:
    using QDeleteObjects::QDeleteObjects;
};

/// For elements that were in the project before the route.
class QDeleteAlreadyInDatabase : public QDeleteObjects {
public:
    using QDeleteObjects::QDeleteObjects;
};

/// Sets a loose fitting into the segment it stands on. Until that succeeds the action owns the fitting.
class QInsertIntoRigidSegment : public QBaseAction {
public:
    QInsertIntoRigidSegment(const MEPObjectRef& looseFitting, const RigidSegmentRef& target);
    ~QInsertIntoRigidSegment() override;

    void Execute() override;

    /// `ErrAborted` until the action is executed.
    ErrorCode GetResult() const { return result; }
    const PortRef& GetBranchPort() const { return branchPort; }

private:
    MEPObjectRef fitting;
    RigidSegmentRef segment;
    PortRef branchPort;
    ErrorCode result = ErrAborted;
    bool inserted = false;
};

/// The port at which a route meets a take-off, tee or wye; null for any other element.
PortRef GetInsertionPort(const MEPObjectRef& fitting);

}  // namespace Utility
