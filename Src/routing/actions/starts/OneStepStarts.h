#pragma once

#include "routing/actions/RoutePieces.h"
#include "routing/actions/ends/PostRoutingAction.h"
#include "utility/edits/QueuedActions.h"

#include <utility>

namespace Routing {

/// Builds the whole way from a start port to the port of the user's next click. The new run is joined to
/// neither, and is deleted with this object unless it has been taken.
class OneStepBase {
public:
    OneStepBase(const Topology::PortRef& from, const Utility::RouteSubtypeTable& table);
    OneStepBase(const OneStepBase&) = delete;
    OneStepBase& operator=(const OneStepBase&) = delete;
    virtual ~OneStepBase() = default;

    /// Whether a free port lies at the point, and is of the kind that this variant leads to.
    bool Prepare(const Kelvra::BasicPoint& point);
    /// False after the user has been told why.
    bool Perform();

    Utility::MepPortPair TakeCreatedChain() { return createdChain.Release(); }
    /// The port to which the run is to be joined.
    const Topology::PortRef& GetResultPort() const { return resultPort; }

protected:
    virtual bool LeadsTo(const ObjectModel::ConstMEPObjectRef& owner) const = 0;
    /// Fills `createdChain`. The answer is not set when all went well.
    virtual Utility::ConnectionError Build() = 0;

    /// Stands the bend on the port and turns it so that the run leaving it passes through the point. Answers
    /// the angle, which is 0 when no turn does that.
    static double AimBend(const BendRef& bend, const Topology::ConstPortRef& port,
                          const Kelvra::BasicPoint& point);
    /// Appends straights to the chain, from its end or else from the start port.
    void ExtendChainTo(const Kelvra::BasicPoint& end);

    const CurrentRoutingData& routingData;
    const Utility::RouteSubtypeTable& subtypeTable;
    Topology::PortRef startPort;
    Kelvra::BasicPoint clickPoint;
    Topology::PortRef resultPort;
    OwnedRun createdChain;

private:
    bool prepared = false;
};

/// To a port of anything but a rigid segment: a straight run, with a bend at either end unless the two ports
/// face each other.
class OneStepPreRoutingOnConnector : public OneStepBase {
public:
    using OneStepBase::OneStepBase;

private:
    bool LeadsTo(const ObjectModel::ConstMEPObjectRef& owner) const override;
    Utility::ConnectionError Build() override;

    BendRef CreateBendToward(const Topology::ConstPortRef& port, const Topology::ConstPortRef& other) const;
    Utility::ConnectionError CheckChain() const;
};

/// To the end of a rigid segment, which becomes the corner at which the new run turns into the segment's.
class OneStepPreRoutingOnRigidSegment : public OneStepBase {
public:
    OneStepPreRoutingOnRigidSegment(const Topology::PortRef& from, const Utility::RouteSubtypeTable& table,
                                    TouchedObjects& touched)
        : OneStepBase(from, table), touchedObjects(touched)
    {
    }

    /// The cut of the segment's run, for the caller to execute when the route is committed.
    Utility::ActionQueue TakeQueuedActions() { return std::exchange(queuedActions, {}); }

private:
    bool LeadsTo(const ObjectModel::ConstMEPObjectRef& owner) const override;
    Utility::ConnectionError Build() override;

    TouchedObjects& touchedObjects;
    Utility::ActionQueue queuedActions;
};

}  // namespace Routing
