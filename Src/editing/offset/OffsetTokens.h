#pragma once

#include "editing/offset/OffsetTables.h"
#include "utility/network/ConstTokenBase.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace Editing {

/// The window through which a walked object reads the geometry of an offset and records its part in it. The
/// depth counts changes of direction, not steps.
class OffsetTokenBase : public ConstTokenBase {
public:
    using Object = ObjectModel::ConstMEPObjectRef;

    OffsetTokenBase(const Object& start, OffsetTables& tables) : ConstTokenBase(start), tables(tables) {}

    void EnterPort(const Topology::ConstPortRef& leavingPort) override;
    bool FiltersPorts() const override { return true; }
    void BlockPort(const Topology::ConstPortRef& port) override;
    bool IsPortBlocked(const Topology::ConstPortRef& port) const override;

    const Kelvra::BasicPoint& GetOrigin() const { return tables.GetReferencePoint(); }
    /// The normal of the offset plane.
    const Kelvra::Vector3& GetDirection() const { return tables.GetPlaneNormal(); }
    Kelvra::Plane GetOffsetPlane() const { return tables.GetOffsetPlane(); }
    /// The unit direction along which the offset slides, if it is bound to one.
    const std::optional<Kelvra::Vector3>& GetCurrentOffset() const { return tables.GetSlideDirection(); }
    Topology::ConstPortRef GetReferencePort() const { return tables.referencePort; }
    const OffsetLimits& GetLimits() const { return tables; }
    void AddRestriction(const OffsetRestriction& restriction) { tables.AddRestriction(restriction); }

    bool IsMoved(const Object& object) const;
    /// Throws for an object that is not moved.
    const Kelvra::Matrix3x3& GetMoveTransform(const Object& object) const;
    void SetMoveTransform(const Object& object, const Kelvra::Matrix3x3& transform);
    void UnmarkMoved(const Object& object);

    bool IsCarried(const Object& object) const;
    void MarkCarried(const Object& object);

    bool IsStretched(const Object& object) const;
    void MarkStretched(const Object& object);
    void UnmarkStretched(const Object& object);

    bool IsAffected(const Object& object) const;
    void AddAffected(const Object& object);
    void AddAffectedObjects(const std::vector<Object>& objects);

    /// False when the port already has one, which it keeps.
    bool AddPortTransform(const Topology::ConstPortRef& port, const Kelvra::Matrix3x3& transform);

private:
    OffsetTables& tables;
};

/// The first walk: each object decides how it follows the offset. It may be reached more than once.
class OffsetPrepareToken : public OffsetTokenBase {
public:
    using OffsetTokenBase::OffsetTokenBase;

    bool ChecksVisited() const override { return false; }
    ErrorCode Visit(const Object& object) override;

    /// The last port reached from `port` by going straight on through the rigid segments joined to it; null
    /// when one of them cannot be passed. The answers are kept, as every segment of a run asks.
    Topology::ConstPortRef GetEndOfChainBehind(const Topology::ConstPortRef& port);

private:
    std::map<Topology::ConstPortRef, Topology::ConstPortRef> chainEnds;
};

/// A straight run of segments that all have a move transformation.
struct MovedRun {
    std::array<Topology::ConstPortRef, 2> endPorts;
    double minimumLength = 0.0;
    /// Of the whole chain of segments from end 0 on, moved or not.
    std::vector<ObjectModel::ConstMEPObjectRef> takeOffs;
};

/// The second walk: each stretched segment adds the restrictions of its run.
class OffsetDomainToken : public OffsetTokenBase {
public:
    using OffsetTokenBase::OffsetTokenBase;

    bool FiltersPorts() const override { return false; }
    ErrorCode Visit(const Object& object) override;

    /// Each run is collected once for all its segments.
    const MovedRun& GetRunThrough(const Ledra::ConstRef<ObjectModel::RigidSegment>& segment);

private:
    std::map<Ledra::Id, std::shared_ptr<const MovedRun>> runs;
};

/// The walk during a drag: each object draws its feedback.
class OffsetFeedbackToken : public OffsetTokenBase {
public:
    using OffsetTokenBase::OffsetTokenBase;

    void EnterPort(const Topology::ConstPortRef& port) override { ConstTokenBase::EnterPort(port); }
    ErrorCode Visit(const Object& object) override;
};

}  // namespace Editing
