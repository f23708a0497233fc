#include "routing/CurrentRoutingData.h"

#include "geometry/Tolerance.h"
#include "host/core/Channel.h"
#include "ui/preferences/StoredValues.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Routing {

namespace {

using Field = CurrentRoutingDataFields;

constexpr Field StoredFlags[]{
    Field::RectangularAllowed, Field::CircularAllowed, Field::OvalAllowed,    Field::FlexibleAvailable,
    Field::AlignmentEnabled,   Field::WidthEditable,   Field::HeightEditable, Field::WidthListEnabled,
    Field::HeightListEnabled,  Field::ElevationShown,  Field::SlopeShown,
};

}  // namespace

/// Visits the values in the order of the preference blob, which is also that of the factory list.
template <class Self, class Visitor>
void CurrentRoutingData::VisitStoredValues(Self& self, Visitor visit)
{
    const auto visitEach = [&visit](auto&... values) { (visit(values), ...); };
    auto& section = self.section;

    visitEach(self.domain, section.shape, self.alignment, self.constructionMethod, section.width,
              section.height, section.insulation, section.insulationThickness, section.transitionRule,
              section.bendType, section.layerIndex, section.mepSystemIndex, self.elevation, self.slope);
    for (const Field field : StoredFlags) {
        bool flag = self.GetFlag(field);
        visit(flag);
        if constexpr (!std::is_const_v<Self>) self.StoreFlag(field, flag);
    }
    visitEach(self.elevationReference, self.connectorHeight, self.connectorDiameter);
}

ErrorCode CurrentRoutingData::Write(VM::OChannel& channel) const
{
    ErrorCode error = NoError;
    VisitStoredValues(*this, [&](const auto& value) { error |= channel.Write(value); });
    return error;
}

ErrorCode CurrentRoutingData::Read(VM::IChannel& channel)
{
    VisitStoredValues(*this, [&](auto& value) { channel.Read(value); });
    ReplaceUnusableValues();
    // The announcement recalls the remembered bend type, so the one that was read must be it.
    bendTypeByDomainAndShape[{domain, section.shape}] = section.bendType;
    NotifyAllFields();
    return channel.GetStatus();
}

ErrorCode CurrentRoutingData::ResetToFactoryDefaults()
{
    const bool complete = ReadFactoryValues();
    routingState = RoutingState::Idle;
    StoreFlag(Field::DomainSelectable, true);
    ResetRememberedBendTypes();
    NotifyAllFields();
    return complete ? NoError : ErrBadData;
}

bool CurrentRoutingData::ReadFactoryValues()
{
    const Utility::FactoryDefaultsReader reader(Utility::FactoryList::Routing);
    int index = 0;
    bool complete = true;
    VisitStoredValues(*this, [&](auto& value) { complete &= UI::ReadFactoryValue(reader, ++index, value); });
    return complete;
}

void CurrentRoutingData::ReplaceUnusableValues()
{
    using Topology::Domain;
    using Topology::Shape;
    using UI::IsBetween;
    using Utility::LevelReference;

    CurrentRoutingData factory;
    factory.ReadFactoryValues();

    if (domain != Domain::Duct && domain != Domain::Pipe && domain != Domain::CableCarrier)
        domain = factory.domain;
    if (!IsBetween(section.shape, Shape::Rectangle, Shape::Oval)) section.shape = factory.section.shape;
    // A damaged file would otherwise route with a section of no size, one turned inside out, or one beyond
    // the model's reach, which makes an unsound run; and at a height beyond it no route can be drawn.
    const auto isUsableSize = [](double size) {
        return size >= SmallestSize && Kelvra::IsUsableCoordinate(size);
    };
    if (!isUsableSize(section.width)) section.width = factory.section.width;
    if (!isUsableSize(section.height)) section.height = factory.section.height;
    if (!Kelvra::IsUsableCoordinate(elevation)) elevation = factory.elevation;
    if (!IsBetween(alignment, 0, AlignmentCount - 1)) alignment = factory.alignment;
    if (!IsBetween(constructionMethod, ConstructionMethod::ConstantElevation,
                   ConstructionMethod::VerticalRise))
        constructionMethod = factory.constructionMethod;
    if (!IsBetween(section.transitionRule, TransitionRule::BeforeBend, TransitionRule::AfterBend))
        section.transitionRule = factory.section.transitionRule;
    // A type that the section cannot have would show as no type at all. It takes the one that a new project
    // remembers for the section, since the factory type need not suit it.
    const std::vector<ObjectModel::BendType> allowed = GetAllowedBendTypes();
    if (!allowed.empty() && std::ranges::find(allowed, section.bendType) == allowed.end()) {
        const auto remembered = factory.bendTypeByDomainAndShape.find({domain, section.shape});
        section.bendType =
            remembered != factory.bendTypeByDomainAndShape.end() ? remembered->second : allowed.front();
    }
    if (!IsBetween(elevationReference, LevelReference::ProjectZero, LevelReference::PreviousSegment))
        elevationReference = factory.elevationReference;
}

}  // namespace Routing
