#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Coord.h"
#include "host/services/InputService.h"
#include "objectmodel/Persistent.h"
#include "objectmodel/PlacementCandidates.h"
#include "objectmodel/Refs.h"
#include "objectmodel/Subtype.h"
#include "objectmodel/parameters/ParamAccess.h"
#include "objectmodel/parameters/ParamNames.h"
#include "topology/Port.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BexelElem {
class Label;
class Symb;
class SymbDefault;
}  // namespace BexelElem

namespace Editing {
class CollectToken;
class OffsetDomainToken;
class OffsetFeedbackToken;
class OffsetPrepareToken;
}  // namespace Editing

namespace IFC {
struct TypeCacheFlag;
}

namespace Librix {
struct LibPart;
}

namespace ObjectModel {

enum class Consistency : std::int32_t { Inconsistent = -1, UnknownPart = 0, Consistent = 1 };

enum class DetailLevel3D : std::int32_t { NotDefined = -1, Off, Simple, Detailed, Draft, Smooth };
/// As the host's lists and parameters name it.
std::string GetDetailLevelName(DetailLevel3D level);

/// The x and y directions of a library part.
struct PositionAxes {
    Kelvra::Vector3 first = Kelvra::UnitX;
    Kelvra::Vector3 second = Kelvra::UnitY;
};

/// Whether placement turns axes that lie next to a coordinate axis onto it, or keeps them as they are for an
/// element that must follow a run lying a hair off an axis.
enum class AxisSnap { NextAxis, Exact };

/// Where a library part lies in its element's local frame. The default is the standard frame.
struct PositionFrame {
    PositionAxes axes;
    Kelvra::BasicPoint origin;
};

struct MoveOptions {
    bool moveLabel = false;
    bool force = false;  ///< Also move by less than the length tolerance.
};

/// What `CreateElement` starts from, where that is not simply the subtype's tool default.
struct CreationOptions {
    const BexelElem::SymbDefault* settings = nullptr;  ///< Its creator tool then replaces the subtype.
    Ledra::Ref<BexelElem::Symb> element;               ///< An existing element to use in place of a new one.
    IFC::TypeCacheFlag* cacheFlag = nullptr;
    bool requireCurrentTool = false;
};

/// The module's view of one host element: a segment, a fitting or a device. It holds no data; its state is
/// the link to the element, its ordered ports and the element's parameters.
///
/// Geometry is changed by setting the program flag, writing parameters and regenerating, whereupon the
/// library part computes the port rows. Lengths are metres and angles radians.
class MEPObject : public Persistent<MEPObject, PersistentRoot> {
public:
    using PortRef = Topology::PortRef;
    using ConstPortRef = Topology::ConstPortRef;

    // Creation and deletion. New objects and copies stay outside the project until they are added. The
    // factories answer null when the library part is no MEP part.

    static MEPObjectRef CreateElement(Subtype subtype, const CreationOptions& options = {});
    static MEPObjectRef CreateFromLibPart(const Librix::LibPart* part, Subtype* subtype = nullptr);
    static MEPObjectRef CreateFromLibPartName(const std::string& name, Subtype* subtype = nullptr);
    /// An id without a revision stands for any revision.
    static MEPObjectRef CreateFromLibPartUnID(const VM::UnID& id, Subtype* subtype = nullptr);
    /// Turns an existing element into an MEP element; it keeps its parameters.
    static MEPObjectRef CreateForElement(const Ledra::Ref<BexelElem::Symb>& element,
                                         IFC::TypeCacheFlag* cacheFlag = nullptr, Subtype* subtype = nullptr);
    void CreatePorts();
    /// A copy of the element with its object and ports, unconnected.
    MEPObjectRef CloneElement(bool keepLabel = true) const;
    static void DeleteElement(const MEPObjectRef& object);
    void AddToProject(bool withElement = true);
    /// Gives the element, and whatever it owns that has none, an id in the space.
    static void GenerateId(Ledra::IdSpace& space, const MEPObjectRef& object);
    /// Joins the ports, with the other one on the left, and adds this element to the project.
    void ConnectPortsAndRegister(const PortRef& ownPort, const PortRef& otherPort);

    // The host element

    Ledra::Ref<BexelElem::Symb> GetSymbol();
    Ledra::ConstRef<BexelElem::Symb> GetConstSymbol() const;
    static Ledra::ConstRef<BexelElem::Symb> GetSymbolOf(const ConstMEPObjectRef& object);
    ErrorCode SetSymbol(const Ledra::Ref<BexelElem::Symb>& element);
    std::string GetLibPartName() const;
    bool HasValidLibPart() const;
    std::int16_t GetLayer() const;
    void SetLayer(std::int16_t layer);
    void SetAutoOnStoryVisibility(bool automatic);
    void Select() const;
    Ledra::Ref<BexelElem::Label> GetLabel();
    void MoveLabel(const Kelvra::Vector3& planOffset, bool force);
    void MarkLabelForRecalc();

    // Parameters

    /// The element's own block, valid until the element changes; empty without an element.
    const Params& GetAddParPtr() const;
    /// A copy to change and hand to `SetAddParHandle`.
    Params GetAddParHandle() const;
    void SetAddParHandle(Params params, ParamStore store = ParamStore::Stored);
    /// Takes a copy of the parameters, lets `change` write to it, and stores it.
    template <class Change>
    void ModifyParams(Change&& change, ParamStore store = ParamStore::Stored)
    {
        Params params = GetAddParHandle();
        change(params);
        SetAddParHandle(std::move(params), store);
    }
    /// Tells the library part that the next values come from the module.
    void SetProgramFlag();
    /// Has the host rebuild the element, or with `updateSymbol` lets the class bring it up to date.
    void Regenerate(bool updateSymbol = false);
    virtual void UpdateSymbol();
    ErrorCode CopyLibPartSizes();

    // Ports. A port that is not there is a null reference.

    int GetPortCount() const;
    bool HasPort(const ConstPortRef& port) const;
    PortRef GetPort(int index);
    ConstPortRef GetConstPort(int index) const;
    std::vector<PortRef> GetPorts();
    std::vector<ConstPortRef> GetConstPorts() const;
    static std::vector<PortRef> GetPortsOf(const MEPObjectRef& object);
    static std::vector<ConstPortRef> GetConstPortsOf(const ConstMEPObjectRef& object);
    /// As the members do, from a reference in hand, without reading the object or the rest of its record.
    static int GetPortCountOf(const ConstMEPObjectRef& object);
    static ConstPortRef GetConstPortOf(const ConstMEPObjectRef& object, int index);
    ErrorCode AppendPort(const PortRef& port);
    /// Takes the port out of the list and frees its partner. The caller deletes it.
    ErrorCode RemovePort(const PortRef& port);

    /// Port 1 for port 0 and port 0 for port 1.
    PortRef GetOtherEndPort(const ConstPortRef& port);
    virtual ConstPortRef GetConstOtherEndPort(const ConstPortRef& port) const;
    /// The port reached by going straight through the element.
    PortRef GetOppositePort(const ConstPortRef& port);
    virtual ConstPortRef GetConstOppositePort(const ConstPortRef& port) const;
    PortRef GetMainPort();
    virtual ConstPortRef GetConstMainPort() const;
    virtual bool IsBranchPort(const ConstPortRef& port) const;
    virtual void RemoveSidePort(int index, bool regenerate, ParamStore store = ParamStore::Stored);

    /// One entry for each connected port.
    std::vector<ConstMEPObjectRef> GetConnectedObjects() const;
    PortRef FindPortConnectedTo(const ConstMEPObjectRef& neighbour);
    PortRef FindPortAt(const Kelvra::BasicPoint& point, bool onlyFree);
    ConstPortRef FindConstPortAt(const Kelvra::BasicPoint& point, bool onlyFree) const;
    std::vector<PortRef> CollectPortsAtPlanPoint(const Kelvra::BasicPoint& point, bool onlyFree);
    std::vector<ConstPortRef> CollectConstPortsAtPlanPoint(const Kelvra::BasicPoint& point,
                                                           bool onlyFree) const;
    static Kelvra::BasicPoint GetToolDefaultOffset(Subtype subtype, bool ofCurrentTool);
    /// The ports that lie in plan at the tool default's insertion point.
    std::vector<PortRef> CollectPortsAtDefaultOffset(Subtype subtype, bool ofCurrentTool);

    // Location. The local frame is the element's before it is mirrored, turned and moved to its location.

    double GetElevation() const;
    void SetElevation(double z);
    Kelvra::BasicPoint GetLocation() const;
    void SetLocation(const Kelvra::BasicPoint& location);
    std::int16_t GetFloorNumber() const;
    /// The element keeps its elevation.
    void SetFloorNumber(std::int16_t story);
    void MoveBy(const Kelvra::Vector3& offset, const MoveOptions& options = {});
    void MoveInPlan(const Kelvra::Vector3& offset, const MoveOptions& options = {});
    /// Unmirrors and unturns the host element.
    void ResetOrientation();
    [[nodiscard]] Kelvra::Vector3 LocalToWorldVector(const Kelvra::Vector3& vector) const;
    [[nodiscard]] Kelvra::Vector3 WorldToLocalVector(const Kelvra::Vector3& vector) const;
    [[nodiscard]] Kelvra::BasicPoint LocalToWorldPoint(const Kelvra::BasicPoint& point) const;
    [[nodiscard]] Kelvra::BasicPoint WorldToLocalPoint(const Kelvra::BasicPoint& point) const;
    void SetReferenceZFromPorts();
    virtual void RefreshReferenceZ();
    /// The point that stays in place when the element is resized.
    virtual Kelvra::BasicPoint GetReferencePoint() const;
    std::optional<VM::Box3> GetBoundingBox3D() const;
    /// The point of the part, in its standard frame, that lands on the click when it is set into a segment.
    Kelvra::BasicPoint MeasureUnplacedCopy() const;

    // The part's frame within the local frame. The module turns elements through this frame alone.

    Kelvra::BasicPoint GetPositionOrigin() const;
    PositionAxes GetPositionAxes() const;
    PositionAxes GetWorldPositionAxes() const;
    PositionFrame GetPositionFrame() const;
    void SetPositionOrigin(const Kelvra::BasicPoint& origin);
    /// Expects unit vectors; those next to a coordinate axis snap to it unless `snap` keeps them exact.
    void SetPositionAxes(const PositionAxes& axes, AxisSnap snap = AxisSnap::NextAxis);
    /// Writes the axes as they are, for an element that a snap would part from its neighbours.
    void SetExactPositionAxes(const PositionAxes& axes);
    void SetPositionFrame(const PositionFrame& frame);

    // Sizing

    virtual void SetWidth(double width);
    virtual void SetHeight(double height);
    /// Resizes those of the ports that are this element's. A failure leaves the element changed.
    virtual bool ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports);
    virtual void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes);

    // Placement

    /// Moves and turns the element; its port rows follow at the next regeneration.
    void AlignPortTo(const ConstPortRef& ownPort, const Kelvra::BasicPoint& position,
                     const Kelvra::Vector3& direction, const Kelvra::Vector3& widthDirection,
                     AxisSnap snap = AxisSnap::NextAxis);
    /// Aligns the own port face to face with the target, rolled about the target's direction.
    void PlaceAtPort(const ConstPortRef& ownPort, const ConstPortRef& target, double roll,
                     AxisSnap snap = AxisSnap::NextAxis);
    /// Takes the target's size, places and regenerates. A failure leaves the element resized but unmoved.
    bool FitToPort(const PortRef& ownPort, const ConstPortRef& target, double roll,
                   AxisSnap snap = AxisSnap::NextAxis);
    /// False when a rectangular or oval port has no level side.
    virtual bool HasNoVerticalProfiledPort() const;
    virtual PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target);
    virtual InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid);
    virtual ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment);
    /// The rolls are not reduced to a full turn, and `excluded` is matched exactly.
    virtual std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                     const std::vector<double>& excluded) const;
    /// Whether the element may be placed on its own.
    virtual bool AcceptsPlacementOffset() const;
    /// Whether it makes a difference to place the element end for end.
    virtual bool AllowsReversedPlacement() const;
    /// Lets the user choose between this trial copy and its reversed twin; `answer`, when given, learns how
    /// the user's input ended, and stays empty when the user was not asked.
    virtual ErrorCode ChooseBranchSide(bool& keepFirst, const Kelvra::BasicPoint& point,
                                       std::optional<InputResult>* answer);

    // Settings

    /// The system of the main port; -1 without one.
    std::int16_t GetMEPSystem(bool checkDomain = false) const;
    virtual void SetMEPSystem(std::int16_t system, bool regenerate);
    bool SupportsInsulation() const;
    virtual bool GetInsulationShown() const;
    virtual double GetInsulationThickness() const;
    virtual void SetInsulationShown(bool shown);
    virtual void SetInsulationThickness(double thickness);
    void CopyInsulationFrom(const ConstMEPObjectRef& other);
    virtual DetailLevel3D GetDetailLevel3D() const;
    virtual void SetDetailLevel3D(DetailLevel3D level);
    virtual bool GetUseSystemMaterial() const;
    virtual void SetUseSystemMaterial(bool use);
    /// The text that the host shows with the element. With a point it also names the ports there: the one
    /// at the point when it is exact, else all that lie there in plan.
    virtual std::string GetInfoText(const std::optional<Kelvra::BasicPoint>& point, bool isPointExact) const;

    // Derived data and consistency

    /// Rewrites every port's copy of its partner's values, and regenerates.
    void UpdateConnectedConnectionData();
    /// The same, without counting as a change by the user.
    void RefreshConnectedConnectionData();
    bool IsConnectionDataOutdated() const;
    bool HasMatchingPortClasses() const;
    virtual Consistency CheckConsistency(const Topology::ConsistencyChecks& checks,
                                         IFC::TypeCacheFlag* cacheFlag = nullptr) const;
    bool IsConsistent(const Topology::ConsistencyChecks& checks,
                      IFC::TypeCacheFlag* cacheFlag = nullptr) const;

    // Answers to the network walks: NoError to go on, ErrStopWalk to go no further from here, ErrBadData
    // when the edit cannot be done.

    ErrorCode ApplyCollectToken(const Editing::CollectToken& token) const;
    ErrorCode ApplyOffsetPrepareToken(Editing::OffsetPrepareToken& token) const;
    ErrorCode ApplyOffsetDomainToken(Editing::OffsetDomainToken& token) const;
    ErrorCode ApplyOffsetFeedbackToken(const Editing::OffsetFeedbackToken& token) const;
    virtual void DrawFeedback() const;

protected:
    /// Decides how the element and its take-offs follow an offset.
    virtual ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const;
    /// Adds the limits that the element sets to the offset.
    virtual ErrorCode PrepareOffsetDomain(Editing::OffsetDomainToken& token) const;

    ErrorCode WriteContent(VM::OChannel& channel) const override;
    ErrorCode ReadContent(VM::IChannel& channel) override;
};

bool IsFlexibleSegmentRef(const ConstMEPObjectRef& object);

}  // namespace ObjectModel
