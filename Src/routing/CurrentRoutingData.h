#pragma once

#include "geometry/Vector3.h"
#include "geometry/events/AddOnEventNotifier.h"
#include "routing/CurrentRoutingDataFields.h"
#include "routing/SectionDescriptor.h"
#include "topology/ConnectionType.h"
#include "ui/common/LevelReference.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace VM {
class IChannel;
class OChannel;
}  // namespace VM

namespace Routing {

/// How the next node gets its height.
enum class ConstructionMethod : std::int32_t {
    ConstantElevation = 1,
    ConstantSlope = 2,
    WidthPlane = 3,
    HeightPlane = 4,
    PerpendicularPlane = 5,
    VerticalRise = 6,
};

struct MethodAvailability {
    ConstructionMethod method;
    bool enabled;

    bool operator==(const MethodAvailability&) const = default;
};

enum class StartKind : std::int32_t {
    None = 0,
    LevelPort = 1,     ///< the first leg out of a level port is being entered
    VerticalPort = 2,  ///< the turn out of a vertical port is being chosen; the elevation is fixed
};

enum class RoutingState : std::int32_t { NoSegment = 0, HasSegments = 1, Idle = 2, ChoosingStart = 3 };

/// An alignment is the anchor of the cross-section at the clicked points: an index into a 3 x 3 grid.
constexpr int AlignmentCount = 9;
constexpr int CentreAlignment = 4;

/// Everything the routing tool needs to know before and during a route. Lengths are in metres and angles in
/// radians. Unless noted, a setter announces its field when the value changes. The record's own rules (a pipe
/// is round, a circle is as high as wide, and so on) are applied before the observers hear of it, and
/// observers may call setters in turn.
class CurrentRoutingData : public Kelvra::IAddOnEventObserver {
public:
    using Field = CurrentRoutingDataFields;

    /// The one record of the process.
    static CurrentRoutingData& Instance();

    CurrentRoutingData();
    CurrentRoutingData(const CurrentRoutingData&) = delete;
    CurrentRoutingData& operator=(const CurrentRoutingData&) = delete;

    void Attach(RoutingDataObserver* observer) { notifier.Attach(observer); }
    void Detach(RoutingDataObserver* observer) { notifier.Detach(observer); }
    /// All but the routing state, the input interrupt and the loop elevation.
    void NotifyAllFields();

    // The cross-section

    Topology::Domain GetDomain() const { return domain; }
    const SectionDescriptor& GetSection() const { return section; }
    Topology::Shape GetShape() const { return section.shape; }
    double GetWidth() const { return section.width; }
    double GetHeight() const { return section.height; }
    bool GetInsulation() const { return section.insulation; }
    double GetInsulationThickness() const { return section.insulationThickness; }
    TransitionRule GetTransitionRule() const { return section.transitionRule; }
    ObjectModel::BendType GetBendType() const { return section.bendType; }
    std::vector<ObjectModel::BendType> GetAllowedBendTypes() const;
    std::int16_t GetLayerIndex() const { return section.layerIndex; }
    std::int16_t GetMEPSystemIndex() const { return section.mepSystemIndex; }
    int GetAlignment() const { return alignment; }
    bool IsFlexible() const { return flexible; }
    bool IsRigid() const { return !flexible; }

    void SetDomain(Topology::Domain value);
    void SetShape(Topology::Shape value);
    /// These two raise a size to 1 mm at least.
    void SetWidth(double value);
    void SetHeight(double value);
    /// Announces even when nothing changed, and sets no lower limit.
    void SetSectionSize(const Topology::PortSize& size);
    void SetInsulation(bool value);
    void SetInsulationThickness(double value);
    void SetTransitionRule(TransitionRule value);
    /// Also remembers it for the current domain and shape.
    void SetBendType(ObjectModel::BendType value);
    void SetLayerIndex(std::int16_t value);
    void SetMEPSystemIndex(std::int16_t value);
    void SetAlignment(int value);
    void SetFlexible(bool value);

    // Connections, and other values that are never announced

    const Topology::ConnectionType& GetConnectionType() const { return connectionType; }
    /// The types that suit the domain, and a flexible route if this is one.
    std::vector<Topology::ConnectionType> GetAllowedConnectionTypes() const;
    double GetConnectorHeight() const { return connectorHeight; }
    double GetConnectorDiameter() const { return connectorDiameter; }
    bool GetCableTrayCover() const { return cableTrayCover; }
    Utility::LevelReference GetElevationReference() const { return elevationReference; }
    /// From the start to the end of the running route's last segment; zero while there is none.
    const Kelvra::Vector3& GetLastSegmentDirection() const { return lastSegmentDirection; }

    void SetConnectionType(const Topology::ConnectionType& value) { connectionType = value; }
    void SetConnectorHeight(double value) { connectorHeight = value; }
    void SetConnectorDiameter(double value) { connectorDiameter = value; }
    void SetCableTrayCover(bool value) { cableTrayCover = value; }
    void SetElevationReference(Utility::LevelReference value) { elevationReference = value; }
    void SetLastSegmentDirection(const Kelvra::Vector3& value) { lastSegmentDirection = value; }

    // Height. A story elevation counts from the current story, every other from project zero.

    double GetElevation() const { return elevation; }
    double GetStoryElevation() const;
    double GetSlope() const { return slope; }
    ConstructionMethod GetConstructionMethod() const { return constructionMethod; }
    std::optional<ConstructionMethod> GetRequestedConstructionMethod() const { return requestedMethod; }
    /// The plane methods are not listed in the floor plan.
    std::vector<MethodAvailability> GetConstructionMethodAvailability() const;

    void SetElevation(double value);
    /// These two also announce, always, that the user has entered it.
    void SetEnteredElevation(double value);
    void SetEnteredStoryElevation(double value);
    /// These two are for the point filters, and always announce the loop elevation alone.
    void SetLoopElevation(double value);
    void SetLoopStoryElevation(double value);
    void SetSlope(double value);
    /// In the floor plan a plane method falls back to constant elevation.
    void SetConstructionMethod(ConstructionMethod value);
    /// Always announces.
    void SetRequestedConstructionMethod(std::optional<ConstructionMethod> value);

    // The running route. The setters and requests always announce.

    RoutingState GetRoutingState() const { return routingState; }
    bool IsIdle() const { return startKind == StartKind::None && routingState == RoutingState::Idle; }

    void SetStartKind(StartKind value);
    /// Going idle returns to constant elevation.
    void SetRoutingState(RoutingState value);
    void RequestInputInterrupt() { FieldsChanged({Field::InputInterrupt}); }
    void RequestFinishRouting() { FieldsChanged({Field::FinishRouting}); }
    void RequestMethodRefresh() { FieldsChanged({Field::MethodRefresh}); }

    // What the palette and the tracker offer

    /// For the fields from `DomainSelectable` to `TrackerItemShown`.
    bool GetFlag(Field field) const { return flags.Test(field); }
    /// For `DomainSelectable` to `AlignmentEnabled`, `WidthEditable` and `WidthListEnabled`; ignores the
    /// others.
    void SetFlag(Field field, bool value);
    /// A flexible route cannot have it enabled.
    void SetAlignmentEnabled(bool value);
    void SetHeightEditable(bool value) { ChangeFlag(Field::HeightEditable, value); }
    void SetTrackerFlag(bool value) { ChangeFlag(Field::TrackerFlag, value); }

    // The stored values. Reading and resetting announce all fields.

    ErrorCode Write(VM::OChannel& channel) const;
    /// Stops at the first failure. A value outside its range takes its factory default.
    ErrorCode Read(VM::IChannel& channel);
    ErrorCode ResetToFactoryDefaults();

    /// The available construction methods depend on the window.
    void OnHostEvent80000() override { FieldsChanged({Field::ConstructionMethod}); }

private:
    /// The smallest width and height of a route, in metres.
    static constexpr double SmallestSize = 0.001;

    template <class Self, class Visitor>
    static void VisitStoredValues(Self& self, Visitor visit);
    bool ReadFactoryValues();
    void ReplaceUnusableValues();
    void ResetRememberedBendTypes();

    template <class T>
    void Change(T& stored, T value, Field field);
    void ChangeLength(double& stored, double value, Field field);
    void ChangeFlag(Field field, bool value);
    /// Answers whether the flag changed.
    bool StoreFlag(Field field, bool value);

    void FieldsChanged(RoutingFieldMask changed);
    void FollowDomain(RoutingFieldMask& changed);
    void FollowFlexible(RoutingFieldMask& changed);
    void FollowShape(RoutingFieldMask& changed);
    void FollowConstructionMethod(RoutingFieldMask& changed);
    void RestrictToShape(Topology::Shape shape, RoutingFieldMask& changed);
    void ChooseConnectionType();
    void RecallBendType();

    Kelvra::TNotifier<RoutingDataObserver> notifier;
    SectionDescriptor section;
    Topology::Domain domain = Topology::Domain::Duct;
    int alignment = CentreAlignment;
    bool flexible = false;
    std::map<std::pair<Topology::Domain, Topology::Shape>, ObjectModel::BendType> bendTypeByDomainAndShape;

    Topology::ConnectionType connectionType;
    double connectorHeight = 0.0;
    double connectorDiameter = 0.0;
    bool cableTrayCover = false;

    ConstructionMethod constructionMethod = ConstructionMethod::ConstantElevation;
    std::optional<ConstructionMethod> requestedMethod;
    double elevation = 2.4;
    Utility::LevelReference elevationReference = Utility::LevelReference::ProjectZero;
    double slope = 0.0;

    StartKind startKind = StartKind::None;
    RoutingState routingState = RoutingState::Idle;
    Kelvra::Vector3 lastSegmentDirection;
    RoutingFieldMask flags;
};

}  // namespace Routing
