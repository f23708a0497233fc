/*
 * Holds the routing settings, keeps them consistent and tells observers what changed. An
 * announcing setter stores its value and passes the field to FieldsChanged, which runs the
 * dependent rules in a fixed order, adds the fields they touch to the mask and then notifies.
 * Rules write in two ways: the Store helpers stay silent and rely on the mask, while setters start
 * a nested pass that notifies before the outer one ends. Observers can therefore hear of a
 * consequence before they hear of its cause.
 */
#include "routing/CurrentRoutingData.h"

#include "geometry/Tolerance.h"
#include "utility/CurrentStoryInfo.h"
#include "utility/DatabaseContext.h"

#include <algorithm>

namespace Routing {

using ObjectModel::BendType;
using Topology::Domain;
using Topology::Shape;

namespace {

// GetConstructionMethodAvailability lists the same three methods by hand, so a new plane method
// has to be added in both places.
constexpr bool IsPlaneMethod(ConstructionMethod method)
{
    using enum ConstructionMethod;
    return method == WidthPlane || method == HeightPlane || method == PerpendicularPlane;
}

/// Answers whether the length changed by more than the tolerance.
bool StoreLength(double& stored, double value)
{
    // A value within the tolerance is dropped, not stored, so rounding noise neither alters the
    // record nor wakes the observers.
    if (Kelvra::IsEqualWithin(stored, value)) return false;
    stored = value;
    return true;
}

}  // namespace

CurrentRoutingData& CurrentRoutingData::Instance()
{
    static CurrentRoutingData instance;
    return instance;
}

// Members are filled directly, not through setters, so nothing is announced during construction.
CurrentRoutingData::CurrentRoutingData()
    : section{.shape = Shape::Rectangle,
              .width = 0.5,
              .height = 0.3,
              .insulation = true,
              .insulationThickness = 0.03,
              .layerIndex = 19,
              .mepSystemIndex = 2},
      flags{Field::DomainSelectable, Field::RectangularAllowed, Field::CircularAllowed, Field::OvalAllowed,
            Field::AlignmentEnabled, Field::ElevationEditable,  Field::WidthEditable,   Field::HeightEditable,
            Field::WidthListEnabled, Field::HeightListEnabled,  Field::TrackerFlag,     Field::ElevationShown}
{
    ResetRememberedBendTypes();
}

// Replaces the whole map and so drops what SetBendType has remembered. The current
// section.bendType stays as it is until the next RecallBendType.
void CurrentRoutingData::ResetRememberedBendTypes()
{
    bendTypeByDomainAndShape = {{{Domain::Duct, Shape::Rectangle}, BendType::Radius},
                                {{Domain::Duct, Shape::Circle}, BendType::Pleated},
                                {{Domain::Duct, Shape::Oval}, BendType::Radius},
                                {{Domain::Pipe, Shape::Circle}, BendType::Pleated},
                                {{Domain::CableCarrier, Shape::Rectangle}, BendType::Radius}};
}

std::vector<BendType> CurrentRoutingData::GetAllowedBendTypes() const
{
    using enum BendType;
    switch (section.shape) {
    case Shape::Rectangle:
        if (domain == Domain::CableCarrier) return {Radius, Mitered};
        return {Radius,         SquareThroat,       Mitered,           Throat45Heel45,
                Throat45Heel90, Throat45RadiusHeel, RadiusThroatHeel90};
    case Shape::Circle: return {Pleated, Stamped, Segmented, SegmentedStandingSeam};
    case Shape::Oval: return {Radius, Mitered, Segmented, SegmentedStandingSeam};
    }
    return {};
}

std::vector<Topology::ConnectionType> CurrentRoutingData::GetAllowedConnectionTypes() const
{
    const Topology::ConnectorClass index = Topology::DomainCodeToIndex(domain);
    // A flexible route is limited to the plain class, so the result has to be fetched again when
    // flexible changes.
    return flexible ? Topology::CollectConnectionTypesOfClass(index, Topology::ConnectionClass::Plain)
                    : Topology::CollectConnectionTypesOfDomain(index);
}

double CurrentRoutingData::GetStoryElevation() const
{
    return Utility::CurrentStoryInfo().ToStoryRelative(elevation);
}

std::vector<MethodAvailability> CurrentRoutingData::GetConstructionMethodAvailability() const
{
    using enum ConstructionMethod;
    // True once a route is under way without a special start. In state NoSegment outside the floor
    // plan, this enables constant slope and vertical rise, while the plane methods are listed but
    // disabled until the state is HasSegments. When idle, only constant elevation is enabled,
    // unless a vertical port as start adds vertical rise.
    const bool followsNodes = startKind == StartKind::None && routingState != RoutingState::Idle;

    std::vector<MethodAvailability> methods{{ConstantElevation, true}, {ConstantSlope, followsNodes}};
    if (!Utility::IsFloorPlanDatabase())
        for (const ConstructionMethod method : {WidthPlane, HeightPlane, PerpendicularPlane})
            methods.push_back({method, followsNodes && routingState == RoutingState::HasSegments});
    methods.push_back({VerticalRise, followsNodes || startKind == StartKind::VerticalPort});
    return methods;
}

// Setters

template <class T>
void CurrentRoutingData::Change(T& stored, T value, Field field)
{
    // std::exchange stores the value and returns the old one, so the record is up to date before
    // rules and observers run. The comparison is exact; ChangeLength is the variant with a
    // tolerance.
    if (std::exchange(stored, value) != value) FieldsChanged({field});
}

void CurrentRoutingData::ChangeLength(double& stored, double value, Field field)
{
    if (StoreLength(stored, value)) FieldsChanged({field});
}

void CurrentRoutingData::ChangeFlag(Field field, bool value)
{
    if (StoreFlag(field, value)) FieldsChanged({field});
}

// Stores without announcing, for rules that already carry a mask. ChangeFlag in their place would
// start a nested pass.
bool CurrentRoutingData::StoreFlag(Field field, bool value)
{
    if (flags.Test(field) == value) return false;

    if (value)
        flags.Set(field);
    else
        flags.Clear(field);
    return true;
}

void CurrentRoutingData::SetDomain(Domain value)
{
    Change(domain, value, Field::Domain);
}
void CurrentRoutingData::SetShape(Shape value)
{
    Change(section.shape, value, Field::Shape);
}
void CurrentRoutingData::SetWidth(double value)
{
    ChangeLength(section.width, std::max(value, SmallestSize), Field::Width);
}
void CurrentRoutingData::SetHeight(double value)
{
    ChangeLength(section.height, std::max(value, SmallestSize), Field::Height);
}

void CurrentRoutingData::SetSectionSize(const Topology::PortSize& size)
{
    // One mask gathers all three fields, so no observer runs while only part of the new size is
    // stored.
    RoutingFieldMask changed;
    if (StoreLength(section.width, size.width)) changed.Set(Field::Width);
    if (StoreLength(section.height, size.height)) changed.Set(Field::Height);
    if (std::exchange(section.shape, size.shape) != size.shape) changed.Set(Field::Shape);
    FieldsChanged(changed);
}

void CurrentRoutingData::SetInsulation(bool value)
{
    Change(section.insulation, value, Field::Insulation);
}
void CurrentRoutingData::SetInsulationThickness(double value)
{
    ChangeLength(section.insulationThickness, value, Field::InsulationThickness);
}
void CurrentRoutingData::SetTransitionRule(TransitionRule value)
{
    Change(section.transitionRule, value, Field::TransitionRule);
}

void CurrentRoutingData::SetBendType(BendType value)
{
    // Remembered before the comparison, so the choice is kept for this domain and shape even if it
    // equals the current bend type.
    bendTypeByDomainAndShape[{domain, section.shape}] = value;
    Change(section.bendType, value, Field::BendType);
}

void CurrentRoutingData::SetLayerIndex(std::int16_t value)
{
    Change(section.layerIndex, value, Field::LayerIndex);
}
void CurrentRoutingData::SetMEPSystemIndex(std::int16_t value)
{
    Change(section.mepSystemIndex, value, Field::MEPSystemIndex);
}
void CurrentRoutingData::SetAlignment(int value)
{
    Change(alignment, value, Field::Alignment);
}
void CurrentRoutingData::SetFlexible(bool value)
{
    Change(flexible, value, Field::Flexible);
}
void CurrentRoutingData::SetElevation(double value)
{
    ChangeLength(elevation, value, Field::Elevation);
}

void CurrentRoutingData::SetEnteredElevation(double value)
{
    // A changed elevation is announced first. The second announcement goes out even when the same
    // value is entered again.
    SetElevation(value);
    FieldsChanged({Field::EnteredElevation});
}

void CurrentRoutingData::SetEnteredStoryElevation(double value)
{
    SetEnteredElevation(Utility::CurrentStoryInfo().ToAbsolute(value));
}

void CurrentRoutingData::SetLoopElevation(double value)
{
    // Written directly, so Field::Elevation is not announced and even a change within the
    // tolerance is stored.
    elevation = value;
    FieldsChanged({Field::LoopElevation});
}

void CurrentRoutingData::SetLoopStoryElevation(double value)
{
    SetLoopElevation(Utility::CurrentStoryInfo().ToAbsolute(value));
}
void CurrentRoutingData::SetSlope(double value)
{
    Change(slope, value, Field::Slope);
}
void CurrentRoutingData::SetConstructionMethod(ConstructionMethod value)
{
    Change(constructionMethod, value, Field::ConstructionMethod);
}

void CurrentRoutingData::SetRequestedConstructionMethod(std::optional<ConstructionMethod> value)
{
    requestedMethod = value;
    FieldsChanged({Field::RequestedConstructionMethod});
}

void CurrentRoutingData::SetStartKind(StartKind value)
{
    startKind = value;
    // The new start is stored first, because observers of this flag may read it. They hear of the
    // flag before they hear of the start itself.
    ChangeFlag(Field::FlexibleAvailable, value == StartKind::None && domain == Domain::Duct);
    FieldsChanged({Field::StartKind});
}

void CurrentRoutingData::SetRoutingState(RoutingState value)
{
    routingState = value;
    FieldsChanged({Field::RoutingState});
}

void CurrentRoutingData::SetFlag(Field field, bool value)
{
    static const RoutingFieldMask settable{
        Field::DomainSelectable,  Field::RectangularAllowed, Field::CircularAllowed, Field::OvalAllowed,
        Field::FlexibleAvailable, Field::AlignmentEnabled,   Field::WidthEditable,   Field::WidthListEnabled};
    if (settable.Test(field)) ChangeFlag(field, value);
}

void CurrentRoutingData::SetAlignmentEnabled(bool value)
{
    // Turning it off always works. Turning it on is ignored while the route is flexible, since
    // FollowFlexible has fixed the alignment to the centre.
    if (!value || !flexible) ChangeFlag(Field::AlignmentEnabled, value);
}

// Announcements, and the rules that tie the fields together

void CurrentRoutingData::NotifyAllFields()
{
    RoutingFieldMask changed;
    changed.SetAll();
    // With RoutingState in the mask, FieldsChanged would put an idle record back to constant
    // elevation. The rules of the remaining fields do run, so this call can also change values.
    for (const Field field : {Field::RoutingState, Field::InputInterrupt, Field::LoopElevation})
        changed.Clear(field);
    FieldsChanged(changed);
}

// The order matters, as each step tests the mask left by the steps before it. A domain can force a
// shape, a flexible route sets one, and the shape decides about the height. Likewise, going idle
// sets the construction method before that method's rule runs.
void CurrentRoutingData::FieldsChanged(RoutingFieldMask changed)
{
    if (changed.Test(Field::Domain)) FollowDomain(changed);
    if (changed.Test(Field::Flexible)) FollowFlexible(changed);
    if (changed.Test(Field::Shape)) FollowShape(changed);
    if (changed.Test(Field::RoutingState) && routingState == RoutingState::Idle) {
        // Assigned directly, because the next step applies the method's rule and this pass
        // announces it. The setter would add a nested pass.
        constructionMethod = ConstructionMethod::ConstantElevation;
        changed.Set(Field::ConstructionMethod);
    }
    if (changed.Test(Field::ConstructionMethod)) FollowConstructionMethod(changed);
    // A circle takes its height from its width: switching a section of 0.5 by 0.3 to a circle
    // gives 0.5 by 0.5. This has to follow the steps that may change the shape.
    if ((changed.Test(Field::Shape) || changed.Test(Field::Width)) && section.IsCircular() &&
        StoreLength(section.height, section.width))
        changed.Set(Field::Height);
    if (changed.Test(Field::StartKind)) {
        StoreFlag(Field::ElevationEditable, startKind != StartKind::VerticalPort);
        changed.Set(Field::ElevationEditable);
    }
    // Comes last, so that observers read values to which the rules have been applied.
    notifier.Notify(*this, changed);
}

void CurrentRoutingData::FollowDomain(RoutingFieldMask& changed)
{
    ChooseConnectionType();
    // The value is not touched here; setting the field makes observers read it again for the new
    // domain.
    changed.Set(Field::MEPSystemIndex);

    const std::initializer_list<Field> shapeFlags{Field::RectangularAllowed, Field::CircularAllowed,
                                                  Field::OvalAllowed};
    if (domain != Domain::None) changed.Set(shapeFlags);
    // A duct allows all three shapes and keeps the current one, while the two domains below force
    // theirs.
    if (domain == Domain::Duct) flags.Set(shapeFlags);
    if (domain == Domain::Pipe) RestrictToShape(Shape::Circle, changed);
    if (domain == Domain::CableCarrier) RestrictToShape(Shape::Rectangle, changed);

    // Has to follow the choice of shape, because bend types are remembered by domain and shape
    // together.
    RecallBendType();
    if (StoreFlag(Field::FlexibleAvailable, domain == Domain::Duct)) changed.Set(Field::FlexibleAvailable);
}

void CurrentRoutingData::RestrictToShape(Shape shape, RoutingFieldMask& changed)
{
    // Comes first because a flexible route is tied to a circle. If the route was flexible, this
    // runs a full nested pass, and observers hear of it before the flags below change.
    SetFlexible(false);
    StoreFlag(Field::RectangularAllowed, shape == Shape::Rectangle);
    StoreFlag(Field::CircularAllowed, shape == Shape::Circle);
    StoreFlag(Field::OvalAllowed, false);
    if (std::exchange(section.shape, shape) != shape) changed.Set(Field::Shape);
}

void CurrentRoutingData::FollowFlexible(RoutingFieldMask& changed)
{
    if (flexible) {
        SetAlignment(CentreAlignment);
        SetAlignmentEnabled(false);
        SetShape(Shape::Circle);
        // The allowed types depend on the flexible flag, so the former type may no longer be among
        // them.
        ChooseConnectionType();
    } else {
        // The shape and the connection type stay as they were in the flexible route.
        SetAlignmentEnabled(true);
    }
    // Makes the shape step of the running pass follow, even if the shape was a circle already.
    changed.Set(Field::Shape);
}

void CurrentRoutingData::FollowShape(RoutingFieldMask& changed)
{
    if (Topology::IsProfiled(section.shape) || section.IsCircular()) {
        for (const Field field : {Field::HeightEditable, Field::HeightListEnabled}) {
            // The height of a circle follows its width, so it is not offered for editing. Both
            // flags are announced even when they keep their value.
            StoreFlag(field, !section.IsCircular());
            changed.Set(field);
        }
    }
    RecallBendType();
}

void CurrentRoutingData::FollowConstructionMethod(RoutingFieldMask& changed)
{
    using enum ConstructionMethod;
    if (constructionMethod == ConstantElevation || constructionMethod == ConstantSlope) {
        const bool sloped = constructionMethod == ConstantSlope;
        // Elevation and slope take turns: one is shown and the other hidden. The remaining methods
        // leave both flags alone, apart from the fallback below.
        StoreFlag(Field::ElevationShown, !sloped);
        StoreFlag(Field::SlopeShown, sloped);
        changed.Set({Field::ElevationShown, Field::SlopeShown});
        if (sloped) changed.Set(Field::Slope);
    } else if (IsPlaneMethod(constructionMethod) && Utility::IsFloorPlanDatabase()) {
        // The nested call stores and announces constant elevation, so the two tests below already
        // see the fallback and not the plane method.
        SetConstructionMethod(ConstantElevation);
    }

    if (StoreFlag(Field::TrackerItemShown, constructionMethod != ConstantSlope))
        changed.Set(Field::TrackerItemShown);
    if (StoreFlag(Field::TrackerFlag,
                  constructionMethod != PerpendicularPlane && constructionMethod != VerticalRise))
        changed.Set(Field::TrackerFlag);
}

void CurrentRoutingData::ChooseConnectionType()
{
    // The first allowed type is taken. If there is none, the current one stays.
    if (const auto types = GetAllowedConnectionTypes(); !types.empty()) connectionType = types.front();
}

void CurrentRoutingData::RecallBendType()
{
    // A pair not yet in the map gets a zero-valued entry from operator[]. Going through
    // SetBendType announces a changed bend type in a pass of its own.
    SetBendType(bendTypeByDomainAndShape[{domain, section.shape}]);
}

}  // namespace Routing
