/*
 * Reads and writes an element's parameter block in terms of ports, sections, poses and frames
 * rather than array cells. Three layers work on one block: PartParameters reads, PartEditor adds
 * writing, and PartDeclaration adds new parameters with their defaults. No parameter value is
 * cached, so a read sees the writes made before it. Arrays have to be declared before their cells
 * are filled, and the frame has to be set before PlacePort uses it.
 */
#include "standin/library/PartParameters.h"

#include "standin/elements/parameters/Parameters.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Standin {

namespace {

// Kept in upper case, because IsFlanged raises only the other side of the comparison; an entry
// with a lower-case letter would never match.
constexpr std::array<std::string_view, 2> FlangedConnectionTypes{"{51E5E5B4-48F3-4E61-958F-DF9D168056B0}",
                                                                 "{6673ACFC-285D-4CE0-8F7B-07AF1318B092}"};
constexpr double DefaultInsulation = 0.03;
constexpr int DetailedModel = 2;

bool IsFlanged(std::string_view connectionType)
{
    return std::ranges::any_of(FlangedConnectionTypes, [&](std::string_view flanged) {
        // The projection applies to the first range alone, the stored connection type. It takes an
        // unsigned char because toupper is undefined for negative values.
        return std::ranges::equal(connectionType, flanged, {},
                                  [](unsigned char c) { return std::toupper(c); });
    });
}

}  // namespace

std::string PerPort(std::string_view prefix, int port)
{
    return std::string(prefix) + std::to_string(port + 1);
}

Coord3 PartFrame::VectorFromLocal(Coord3 vector) const
{
    // Inverts VectorToLocal by the reciprocal axes, so the axes need be neither of unit length nor
    // perpendicular. As zAxis is xAxis x yAxis, the determinant of the three is zAxis . zAxis.
    // With axes {2,0,0} and {0,1,0}, zAxis is {0,0,2} and the determinant 4, so {2,0,0} gives
    // {1,0,0}, which VectorToLocal turns back into {2,0,0}.
    const Coord3 zAxis = Cross(xAxis, yAxis);
    const double determinant = Dot(zAxis, zAxis);
    // Parallel or zero axes make zAxis vanish, and the division below would blow up.
    if (determinant < PlaneTolerance) return vector;
    return (1.0 / determinant) *
           Coord3{Dot(vector, Cross(yAxis, zAxis)), Dot(vector, Cross(zAxis, xAxis)), Dot(vector, zAxis)};
}

const DomainDefaults& DomainDefaults::Of(PartDomain domain)
{
    // Static storage keeps the returned reference valid. Fields left out stay 0, such as a tray's
    // wall thickness, and PartDomain::None gets the duct's defaults.
    static constexpr DomainDefaults Duct{.section = {SectionShape::Rectangle, 0.5, 0.3},
                                         .wallThickness = 0.001,
                                         .connectorSize = 0.03,
                                         .connectionType = "{179FC42C-A611-4465-9DF4-9926B7C64A8E}"};
    static constexpr DomainDefaults Pipe{.section = {SectionShape::Round, 0.1143, 0.1143},
                                         .wallThickness = 0.0036,
                                         .connectorWidth = 0.02,
                                         .connectionType = "{B58525F9-A8D8-454D-A768-BF66DE95BC32}"};
    static constexpr DomainDefaults Tray{.section = {SectionShape::Rectangle, 0.3, 0.1},
                                         .connectionType = "{81BB1508-D83E-4135-B070-0A5A77E5D5B3}"};
    return domain == PartDomain::Pipe ? Pipe : domain == PartDomain::Tray ? Tray : Duct;
}

PartParameters::PartParameters(const Lumo::ParameterBlock& block, const Placement& placement)
    : block(block), placement(placement)
{
}

double PartParameters::Number(std::string_view name, Lumo::Cell cell) const
{
    return Standin::Number(block, name, cell);
}

Coord3 PartParameters::Vector(std::string_view name, int row, int column) const
{
    // The name is looked up once for the three neighbouring cells. A cell that yields no number
    // counts as 0.
    const int index = block.IndexOf(name);
    const auto cell = [&](int offset) { return block.NumberAt(index, {row, column + offset}).value_or(0.0); };
    return {cell(0), cell(1), cell(2)};
}

int PartParameters::RowCount(std::string_view name) const
{
    return block.InfoAt(block.IndexOf(name)).value_or(Lumo::VarInfo{}).rows;
}

PartFrame PartParameters::GetFrame() const
{
    // A block without a frame gets the standard one; axes read as zeros would collapse every
    // vector passed through VectorToLocal.
    if (!block.Has(Parameter::Frame)) return {};
    return {Vector(Parameter::Frame, 1), Vector(Parameter::Frame, 2), Vector(Parameter::Frame, 3)};
}

double PartParameters::GetInsulation() const
{
    // A negative thickness counts as 0, so GetOuterSection never shrinks the section.
    return Flag(Parameter::InsulationShown) ? std::max(0.0, Number(Parameter::InsulationThickness)) : 0.0;
}

int PartParameters::GetPortCount() const
{
    const double stated = Number(Parameter::PortCount);
    // The minimum is taken as a double, before the cast, so a huge stated count cannot overflow
    // the int. A stated 5 with 3 rows gives 3, a stated 2.7 with 3 rows gives 2, and 0 or less
    // gives 0.
    return stated > 0.0 ? static_cast<int>(std::min<double>(stated, RowCount(Parameter::PortRows))) : 0;
}

double PartParameters::PortValue(int port, int column) const
{
    return Number(Parameter::PortRows, {port + 1, column});
}

PartDomain PartParameters::GetDomain(int port) const
{
    // The code must equal a domain's value exactly; fractions are not rounded, and any other
    // number gives None.
    const double code = PortValue(port, PortColumn::Domain);
    for (PartDomain domain : {PartDomain::Duct, PartDomain::Pipe, PartDomain::Tray})
        if (code == static_cast<int>(domain)) return domain;
    return PartDomain::None;
}

Section PartParameters::GetSection(int port) const
{
    const PartDomain domain = GetDomain(port);
    const double code = PortValue(port, PortColumn::Shape);
    const double width = PortValue(port, PortColumn::Width);
    const double height = PortValue(port, PortColumn::Height);
    // The stored height is ignored for round sections, except on a tray, which keeps its own.
    if (domain == PartDomain::Pipe || code == static_cast<int>(SectionShape::Round))
        return {SectionShape::Round, width, domain == PartDomain::Tray ? height : width};
    // A shape code that is neither round nor oval falls back to a rectangle.
    return {code == static_cast<int>(SectionShape::Oval) ? SectionShape::Oval : SectionShape::Rectangle,
            width, height};
}

double PartParameters::GetPipeFlangeWidth(int port) const
{
    const bool flanged =
        GetDomain(port) == PartDomain::Pipe &&
        IsFlanged(Text(block, Parameter::PortTexts, {port + 1, PortTextColumn::ConnectionType}));
    return flanged ? PortValue(port, PortColumn::ConnectorWidth) : 0.0;
}

Pose PartParameters::GetPose(std::string_view rows, int port) const
{
    return {Vector(rows, port + 1, PortColumn::Position), Vector(rows, port + 1, PortColumn::Direction),
            Vector(rows, port + 1, PortColumn::WidthDirection)};
}

// The base class holds the same block as const while target allows changes, so the getters see
// each change at once. Both are references, so the block must outlive the editor.
PartEditor::PartEditor(Lumo::ParameterBlock& block, const Placement& placement)
    : PartParameters(block, placement), target(block)
{
}

void PartEditor::Set(std::string_view name, double value, Lumo::Cell cell)
{
    SetNumber(target, name, value, cell);
}

void PartEditor::SetVector(std::string_view name, int row, int column, Coord3 vector)
{
    const int index = target.IndexOf(name);
    for (double value : {vector.x, vector.y, vector.z}) target.SetNumberAt(index, {row, column++}, value);
}

void PartEditor::SetPortValue(int port, int column, double value)
{
    Set(Parameter::PortRows, value, {port + 1, column});
}

void PartEditor::SetPose(std::string_view rows, int port, const Pose& pose)
{
    SetVector(rows, port + 1, PortColumn::Position, pose.position);
    SetVector(rows, port + 1, PortColumn::Direction, pose.direction);
    SetVector(rows, port + 1, PortColumn::WidthDirection, pose.widthDirection);
}

void PartEditor::EnsureRows(std::string_view name, int rows)
{
    // Only rows are added; the column count is passed on unchanged. An array for which the block
    // has no info is left alone.
    const int index = target.IndexOf(name);
    if (const auto info = target.InfoAt(index); info && info->rows < rows)
        target.ResizeAt(index, rows, info->columns);
}

void PartEditor::PlacePort(int port, const Pose& pose)
{
    // Port rows are stored in the element's local frame, hence the conversion. The position also
    // takes the frame's origin, the two directions only its axes. A frame changed later does not
    // move rows already written.
    const PartFrame frame = GetFrame();
    SetPose(Parameter::PortRows, port,
            {frame.ToLocal(pose.position), frame.VectorToLocal(pose.direction),
             frame.VectorToLocal(pose.widthDirection)});
}

void PartEditor::Follow(int follower, int leader)
{
    for (int column : {PortColumn::Width, PortColumn::Height, PortColumn::WallThickness, PortColumn::Shape})
        SetPortValue(follower, column, PortValue(leader, column));
}

void PartEditor::MatchSegmentEnds()
{
    // Comes before the early return, so port 1 takes the size of port 0 even while the connections
    // may differ.
    Follow(1, 0);
    if (!Flag(Parameter::SameConnection)) return;
    for (int column : {PortColumn::ConnectorSize, PortColumn::ConnectorWidth})
        SetPortValue(1, column, PortValue(0, column));
    // Copied into its own string because SetText then changes the array it was read from. Rows 1
    // and 2 are ports 0 and 1.
    const std::string connectionType(Text(target, Parameter::PortTexts, {1, PortTextColumn::ConnectionType}));
    SetText(target, Parameter::PortTexts, connectionType, {2, PortTextColumn::ConnectionType});
}

PartDeclaration::PartDeclaration(Lumo::ParameterBlock& block) : PartEditor(block, {}), declared(block) {}

void PartDeclaration::Add(std::string_view name, Lumo::VarType type, double value)
{
    // The parameter has to exist before Set can give it a value.
    Declare(declared, name, {type});
    Set(name, value);
}

void PartDeclaration::AddArray(std::string_view name, int rows, int columns, Lumo::VarType type)
{
    Declare(declared, name, {type, /*isArray=*/true, rows, columns});
}

void PartDeclaration::AddFrame(std::string_view name)
{
    // Rows 2 and 3 get the axes, in the layout that GetFrame reads; row 1, the origin, is left as
    // declared.
    const PartFrame standard;
    AddArray(name, 3, 3);
    SetVector(name, 2, 1, standard.xAxis);
    SetVector(name, 3, 1, standard.yAxis);
}

void PartDeclaration::AddPorts(PartDomain domain, int count, bool withNominalDiameter)
{
    AddInteger(Parameter::SetProgram);
    AddInteger("vm_detlevel_3D_m", DetailedModel);
    AddFlag("useSysMat");
    AddInteger("ui_current_con", 1);
    AddFlag("hx_mep_connectionpage_active");
    if (domain == PartDomain::Tray) {
        AddFlag(Parameter::Covered);
    } else {
        AddFlag(Parameter::InsulationShown);
        AddLength(Parameter::InsulationThickness, DefaultInsulation);
    }

    // The text column numbers double as column counts: 4 with the nominal diameter, else 3. Pipes
    // have the fourth column whatever the caller asks.
    const bool hasNominalDiameter = withNominalDiameter || domain == PartDomain::Pipe;
    AddFrame(Parameter::Frame);
    AddInteger(Parameter::PortCount, count);
    AddArray(Parameter::PortRows, count, PortColumn::Count);
    AddArray(Parameter::PartnerRows, count, PortColumn::Count);
    AddArray(Parameter::PortTexts, count,
             hasNominalDiameter ? PortTextColumn::NominalDiameter : PortTextColumn::Name,
             Lumo::VarType::String);

    // Fills each port's row but no position or direction; those are left to later calls such as
    // PlacePort.
    const DomainDefaults& defaults = DomainDefaults::Of(domain);
    for (int port = 0; port < count; ++port) {
        SetSection(port, defaults.section);
        SetPortValue(port, PortColumn::WallThickness, defaults.wallThickness);
        SetPortValue(port, PortColumn::ConnectorSize, defaults.connectorSize);
        SetPortValue(port, PortColumn::ConnectorWidth, defaults.connectorWidth);
        SetPortValue(port, PortColumn::Domain, static_cast<int>(domain));
        SetPortValue(port, PortColumn::Enabled, 1);
        // The comparison stores 1 for port 0 and 0 for the others, so there is one main port.
        SetPortValue(port, PortColumn::MainPort, port == 0);
        SetText(declared, Parameter::PortTexts, defaults.connectionType,
                {port + 1, PortTextColumn::ConnectionType});
        SetText(declared, Parameter::PortTexts, "0", {port + 1, PortTextColumn::System});
        SetText(declared, Parameter::PortTexts, PerPort("Connection #", port),
                {port + 1, PortTextColumn::Name});
    }
}

void PartDeclaration::SetSection(int port, const Section& section)
{
    // Writes the three cells that GetSection reads. For a pipe only the width counts when it is
    // read back.
    SetPortValue(port, PortColumn::Shape, static_cast<int>(section.shape));
    SetPortValue(port, PortColumn::Width, section.width);
    SetPortValue(port, PortColumn::Height, section.height);
}

}  // namespace Standin
