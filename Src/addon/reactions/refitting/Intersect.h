#pragma once

#include "addon/reactions/refitting/EndRefit.h"

#include <vector>

namespace BexelElem {
class Symb;
}
namespace ObjectModel {
class Bend;
class Transition;
}  // namespace ObjectModel

namespace Editing {

/// Joins two rigid segments where their axes meet, for the host's intersect command: a bend goes on that
/// corner, with a transition behind it when the sections differ. One object serves one command.
class Intersect {
public:
    /// True when the segments were joined. A refusal is silent, and leaves no fitting behind.
    bool MakeIntersect(const Ledra::RefList<BexelElem::Symb>& elements);

private:
    bool ComputeIntersection(const ConstRigidSegmentRef& first, const ConstRigidSegmentRef& second);
    static bool AreSectionsJoinable(const ConstPortRef& a, const ConstPortRef& b);
    static PortRef GetNearerEndPort(const MEPObjectRef& object, const Kelvra::BasicPoint& point);
    bool Join(const PortRef& firstEnd, const PortRef& secondEnd);
    void Finish();

    // The two ways of joining. Each takes the segments by their ends nearer to the corner.

    /// The corner lies on the first segment.
    bool JoinAtSegment(const PortRef& nearEnd, const PortRef& otherNearEnd);
    PortRef FindJoinPort(const PortRef& nearEnd) const;
    /// Makes the bend, and tells at which end the segment can be cut back for it; null when at neither.
    PortRef ChooseCutEnd(const PortRef& nearEnd, const ConstPortRef& otherFarEnd);
    bool CanCutAt(const ConstPortRef& end) const;
    bool KeepsAStraightBehindFittings(const ConstPortRef& joinPort) const;
    /// Where the join port, moved to the fittings, cuts its segment back, it leaves behind no take-off that
    /// carries a branch or may not be edited.
    bool KeepsFixedTakeOffsOf(const ConstPortRef& joinPort) const;
    void Meet(const PortRef& end, const PortRef& fittingPort);

    /// The corner lies on neither segment.
    bool JoinAtCorner(const PortRef& firstEnd, const PortRef& secondEnd);
    /// Makes the bend and the transition, and tells the end before which the latter has room; null for none.
    PortRef ChooseTransitionSide(const PortRef& firstEnd, const PortRef& secondEnd, double angle);
    /// Shortens the segments that reach into the bend, and places it.
    bool MakeRoomAndPlaceBend(const PortRef& firstEnd, const PortRef& secondEnd);
    /// The end that reaches into the bend and is to carry it, the first before the second; null for neither.
    /// A bend carried by the second end is fitted to that end's joint first.
    PortRef ChooseBendCarrier(const PortRef& firstEnd, const PortRef& secondEnd);
    /// The free port of the fittings that this end must be brought to; null when it is joined already.
    ConstPortRef FindPortToMeet(const ConstPortRef& end) const;

    // Fittings and trimming. Port A is the one that the new fitting's port 0 is to face.

    double ComputeBendAngle(const ConstPortRef& a, const ConstPortRef& b) const;
    bool CreateBend(const ConstPortRef& a, const ConstPortRef& b, double angle);
    bool CreateTransition(const ConstPortRef& a, const ConstPortRef& b);
    void DeleteFittings();
    double GetLegLength() const;
    /// The leg of the bend, and the transition if there is one.
    double GetFittingsLength() const;
    double DistanceToCorner(const ConstPortRef& port) const;
    bool HasRoomFor(const ConstPortRef& port, double length) const;
    bool IsNearerThan(const ConstPortRef& port, double length) const { return !HasRoomFor(port, length); }
    static bool CanShortenSegment(const ConstPortRef& end, double length);
    /// Deletes the take-offs on the piece that is cut off.
    bool ShortenSegment(const ConstPortRef& end, double length);
    /// Turns the bend so that it leaves A along `axis` and bends towards the point, with the size of A.
    void OrientBend(const ConstPortRef& a, const Kelvra::Vector3& axis, const Kelvra::BasicPoint& towards);
    /// Gives the bend the size and joint that it takes on this end once the end is cut back to it. The legs
    /// of a pipe bend hold its connectors, so they are measured only after this.
    void FitBendTo(const ConstPortRef& end, const Kelvra::BasicPoint& towards);
    void PlaceBendAtPort(const PortRef& port, const Kelvra::BasicPoint& towards);
    void PlaceBendAtCorner();
    /// The transition takes the system and the insulation of the segment whose end it leads to.
    void PlaceTransitionAtPort(const PortRef& port, const ConstPortRef& end);
    void TurnTransitionToFit(const ConstPortRef& bendPort, const ConstPortRef& end);
    void RecordFitting(const MEPObjectRef& fitting);
    void CreatePlumb(const ConstPortRef& end, const EndTarget& target) { RefitEnd(end, target, record); }

    Kelvra::BasicPoint corner;
    bool needsTransition = false;
    Ledra::Ref<ObjectModel::Bend> bend;
    Ledra::Ref<ObjectModel::Transition> transition;
    RefitRecord record;                 ///< Includes the fittings, once they are placed.
    std::vector<MEPObjectRef> touched;  ///< Connected without a rewrite of their connection data.
};

}  // namespace Editing
