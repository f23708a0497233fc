// Imported straights and flexible ducts become elements of the segment tools' current defaults.

#include "geometry/HostCoords.h"
#include "ifc/IFCImporter.h"
#include "ifc/ImportedElement.h"
#include "ifc/RecordValues.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "objectmodel/segments/RigidSegment.h"

#include <algorithm>

namespace IFC {
namespace {

using namespace ObjectModel;
using Kelvra::BasicPoint;
using Topology::ConnectorClass;

constexpr std::string_view DuctSegmentType = "IFCDuctSegmentType";
constexpr std::string_view PipeSegmentType = "IFCPipeSegmentType";
constexpr std::string_view ControlPointsName = "MEPFlexibleSegment.ControlPoints";
constexpr std::int32_t ImportedSymbolDisplay = 3;
/// Each side port costs a pass over all the others, so a record with more would stall the import.
constexpr std::size_t MaxPortCount = 500;

/// The parameters that size the segments of one domain.
struct SizeNames {
    std::string_view length;
    std::string_view shape;
    std::string_view width;
    // Empty for pipes; an empty optional equals no parameter name, so a pipe's height is never
    // read.
    std::optional<std::string_view> height;
};

constexpr SizeNames DuctNames{"Pset_FlowSegmentDuctSegment.Length", "Pset_DuctSegmentTypeCommon.Shape",
                              "Pset_DuctSegmentTypeCommon.NominalDiameterOrWidth",
                              "Pset_DuctSegmentTypeCommon.NominalHeight"};
constexpr SizeNames PipeNames{"Pset_FlowSegmentPipeSegment.Length", "Pset_PipeSegmentTypeCommon.Shape",
                              "Pset_PipeSegmentTypeCommon.OuterDiameter", std::nullopt};

struct SegmentSizes {
    std::optional<double> length;
    SectionValues section;
};

/// Of two values with one name the later counts. Nothing for an unknown shape.
std::optional<SegmentSizes> ReadSizes(const IFCMEPElement& record, const SizeNames& names)
{
    // Values that the record does not name stay empty, which later leaves the element's own
    // setting in place.
    SegmentSizes sizes;
    for (const IFCParameter& parameter : record.parameters) {
        const std::string_view name = parameter.name;
        if (name == names.length) sizes.length = parameter.realValue;
        // Only index 0 is taken, so further entries of an indexed parameter do not overwrite the
        // size.
        if (name == names.width && parameter.index == 0) sizes.section.width = parameter.realValue;
        if (name == names.height && parameter.index == 0) sizes.section.height = parameter.realValue;
        // The assignment stores the shape and tests it at once. A name that ShapeCodeOfName does
        // not know, such as "round" in lower case, ends the reading, and CreateSegment then
        // refuses the record.
        if (name == names.shape && !(sizes.section.shape = ShapeCodeOfName(parameter.textValue)))
            return std::nullopt;
    }
    return sizes;
}

/// The series gives one coordinate at a time, and each z completes a point.
std::vector<BasicPoint> ReadControlPoints(const IFCMEPElement& record)
{
    std::vector<BasicPoint> points;
    // Lives outside the loop because x and y must wait for their z. Indices 0 to 5 with the values
    // 0, 0, 0, 900, 50, 0 give the points (0, 0, 0) and (900, 50, 0); an index 6 without its 8
    // adds nothing.
    BasicPoint point;
    for (const IFCParameter& parameter : record.parameters) {
        // A negative index can have a negative remainder in C++: -1 % 3 is -1, which would reach
        // the default case and add a false point.
        if (parameter.name != ControlPointsName || parameter.index < 0) continue;
        switch (parameter.index % 3) {
        case 0: point.x = parameter.realValue; break;
        case 1: point.y = parameter.realValue; break;
        default: points.push_back({point.x, point.y, parameter.realValue});
        }
    }
    return points;
}

/// The side ports stand anywhere until the end of the import gives them their take-offs.
bool ShapeStraight(RigidSegment& segment, const IFCMEPElement& record, ConnectorClass connectorClass,
                   const std::optional<double>& length)
{
    const std::optional<PositionFrame> frame = GetFrameOf(record);
    if (!frame || !IsUsableSize(length)) return false;

    // Side ports that the new segment already has go first, so that the port count ends up equal
    // to the record's: 5 port records give 2 ends and 3 side ports, with indices 2 to 4.
    if (segment.GetPortCount() > EndPortCount) segment.RemoveSidePorts();
    for (int index = EndPortCount; index < std::ssize(record.ports); ++index)
        segment.AddSidePort(
            {.connectorClass = connectorClass, .direction = Kelvra::UnitY, .name = LoadTakeOffName()});

    segment.SetPositionFrame(*frame);
    segment.SetSymbolDisplayOption(ImportedSymbolDisplay);
    // Without a length the segment keeps the one it was created with.
    if (length) segment.SetStraightLength(*length);
    return true;
}

bool ShapeFlexibleDuct(FlexibleSegment& duct, const IFCMEPElement& record)
{
    const std::vector<BasicPoint> points = ReadControlPoints(record);
    if (!std::ranges::all_of(points,
                             [](const BasicPoint& point) { return IsUsable(Kelvra::ToCoord(point)); }))
        return false;

    duct.SetPositionFrame({});
    duct.SetControlPoints(points);
    // The duct's own count decides, not the size of the list, and an empty list is refused
    // whatever the duct reports.
    if (points.empty() || duct.GetControlPointCount() < 2) return false;

    for (int end = 0; end < EndPortCount; ++end) {
        const std::optional<Topology::PortAxes> axes = SquareAxesOf(record.ports[end]);
        if (!axes) return false;
        duct.GetPort(end)->SetDirections(*axes);
    }
    return true;
}

/// The first two port records are the ends, in either order. False when two ports would share an id.
bool RegisterPorts(Segment& segment, const IFCMEPElement& record, PortTable& table)
{
    const IFCMEPPort& first = record.ports[0];
    const IFCMEPPort& second = record.ports[1];
    if (!IsUsable(first.position) || !IsUsable(second.position)) return false;

    // Matches by distance, ties going to the first record. With ends at x = 0 and 1000 and records
    // at 990 and 5, end 0 takes the second and end 1 the first. It reads the segment's port
    // positions, so the segment must be regenerated before.
    const auto nearestEnd = [&](const BasicPoint& position) -> const IFCMEPPort& {
        const double toFirst = position.DistanceTo(Kelvra::ToPoint(first.position));
        return toFirst <= position.DistanceTo(Kelvra::ToPoint(second.position)) ? first : second;
    };
    for (int index = 0; index < segment.GetPortCount(); ++index) {
        const Topology::PortRef port = segment.GetPort(index);
        const IFCMEPPort& imported =
            index < EndPortCount ? nearestEnd(port->GetPosition()) : record.ports[index];
        // Should both ends lie nearest to the same record, the second emplace finds its id taken
        // and fails as well.
        if (!table.emplace(imported.globalId, port).second) return false;
    }
    return true;
}

}  // namespace

bool IFCImporter::IsSegmentTypeName(std::string_view typeName)
{
    // ConvertSegment treats whatever is not the duct name as a pipe, so only names accepted here
    // may be passed to it.
    return typeName == DuctSegmentType || typeName == PipeSegmentType;
}

ErrorCode IFCImporter::ConvertSegment(const IFCMEPElement& record, std::string_view typeName,
                                      Conversion& result) const
{
    const IFCParameter* predefined =
        GetParameter(record.parameters, QualifiedName(typeName, "PredefinedType"));
    if (!predefined) return ErrBadData;

    const bool isDuct = typeName == DuctSegmentType;
    if (predefined->textValue == "RigidSegment")
        return CreateSegment(record, isDuct ? Subtype::DuctRigidSegment : Subtype::PipeRigidSegment, result);
    // Flexible pipes fall through to the error below.
    if (predefined->textValue == "FlexibleSegment" && isDuct)
        return CreateSegment(record, Subtype::FlexibleDuct, result);
    return ErrBadData;
}

ErrorCode IFCImporter::CreateSegment(const IFCMEPElement& record, Subtype subtype, Conversion& result) const
{
    const bool isDuct = subtype != Subtype::PipeRigidSegment;
    const std::optional<SegmentSizes> sizes = ReadSizes(record, isDuct ? DuctNames : PipeNames);
    if (!sizes || !IsUsable(record.location)) return ErrBadData;
    // The lower limit also covers the fixed accesses to port records 0 and 1 in the helpers.
    if (std::ssize(record.ports) < EndPortCount || record.ports.size() > MaxPortCount) return ErrBadData;

    ImportedElement element(MEPObject::CreateElement(subtype));
    const auto rigid = RigidSegment::CastFrom(element.Get());
    const auto flexible = FlexibleSegment::CastFrom(element.Get());
    if (!rigid && !flexible) return ErrBadData;

    element.PlaceLike(record);
    const ConnectorClass connectorClass = isDuct ? ConnectorClass::Duct : ConnectorClass::Pipe;
    const bool shaped = rigid ? ShapeStraight(*rigid, record, connectorClass, sizes->length)
                              : ShapeFlexibleDuct(*flexible, record);
    const auto segment = Segment::CastFrom(element.Get());
    // RegisterPorts uses the segment's port index on the record's list, so the counts must agree.
    // ShapeFlexibleDuct adds no ports, so a record with more of them than the duct has is refused
    // here.
    if (!shaped || segment->GetPortCount() != std::ssize(record.ports)) return ErrBadData;

    segment->SetProgramFlag();
    segment->SetSameConnection(true);
    importedPorts.SetDefaultConnectionTypes(*segment);
    if (segment->SupportsInsulation()) segment->SetInsulationShown(false);
    if (!sizes->section.ApplyTo(*segment, isDuct)) return ErrBadData;
    segment->Regenerate();

    if (!IsHeldByTheModel(*segment) || !RegisterPorts(*segment, record, result.ports)) return ErrBadData;
    // Set only after the last check, so a failed conversion leaves result.object untouched.
    result.object = element.AddToProject();
    return NoError;
}

}  // namespace IFC
