#pragma once

#include "host/library/Lumo.h"
#include "standin/library/Part.h"
#include "standin/library/Section.h"

#include <string>
#include <string_view>

namespace Standin {

/// The names of the parameters that several kinds of part have.
namespace Parameter {
constexpr std::string_view PortCount = "MEP_NumberConnections";
constexpr std::string_view PortRows = "MEP_NumConnectionData";
constexpr std::string_view PartnerRows = "MEP_NumConnectedConnectionData";
constexpr std::string_view PortTexts = "MEP_StrConnectionData";
constexpr std::string_view HostRows = "vm_Connections";  ///< like the port rows, but in the part frame
constexpr std::string_view Frame = "MEP_Position";
constexpr std::string_view StraightLength = "MEP_StraightLength";
constexpr std::string_view InsulationShown = "MEP_InsShow";
constexpr std::string_view InsulationThickness = "MEP_InsThickness";
constexpr std::string_view Covered = "MEP_CoveredCableTray";
constexpr std::string_view SameConnection = "same_con";
constexpr std::string_view SetProgram = "SetProgram";
constexpr std::string_view TopLevel = "hx_toplevel";
constexpr std::string_view BottomLevel = "hx_bottomlevel";
}  // namespace Parameter

/// The columns of a port row. A vector takes three.
namespace PortColumn {
enum : int {
    Position = 1,
    Direction = 4,
    WidthDirection = 7,
    ChangeMark = 10,
    Width = 12,
    Height = 13,
    WallThickness = 14,
    ConnectorSize = 15,
    ConnectorWidth = 17,
    Domain = 19,
    Shape = 21,
    Enabled = 22,
    Length = 23,
    MainPort = 26,
    Count = 26,
};
}

namespace PortTextColumn {
enum : int { ConnectionType = 1, System = 2, Name = 3, NominalDiameter = 4 };
}

/// "ConWidth_" and port 0 give "ConWidth_1".
std::string PerPort(std::string_view prefix, int port);

/// The frame in which a part is drawn, inside the element's local frame. The axes are used as stored.
struct PartFrame {
    Coord3 origin;
    Coord3 xAxis{1, 0, 0};
    Coord3 yAxis{0, 1, 0};

    Coord3 VectorToLocal(Coord3 v) const { return v.x * xAxis + v.y * yAxis + v.z * Cross(xAxis, yAxis); }
    Coord3 ToLocal(Coord3 point) const { return origin + VectorToLocal(point); }
    /// Axes that span no plane leave the vector as it is.
    Coord3 VectorFromLocal(Coord3 vector) const;
};

/// An element's parameters as a part reads them. Ports count from 0, rows from 1.
class PartParameters {
public:
    PartParameters(const Lumo::ParameterBlock& block, const Placement& placement);

    double Number(std::string_view name, Lumo::Cell cell = {}) const;
    bool Flag(std::string_view name) const { return Number(name) >= 0.5; }
    Coord3 Vector(std::string_view name, int row, int column = 1) const;
    int RowCount(std::string_view name) const;

    const Placement& GetPlacement() const { return placement; }
    PartFrame GetFrame() const;
    double GetLength() const { return Number(Parameter::StraightLength); }
    /// The thickness of the insulation while it is shown, else 0.
    double GetInsulation() const;

    /// Never more than there are rows.
    int GetPortCount() const;
    double PortValue(int port, int column) const;
    PartDomain GetDomain(int port) const;
    /// A round duct's height is its width, and a pipe is round whatever its shape code says.
    Section GetSection(int port) const;
    Section GetOuterSection(int port) const { return GetSection(port).Grown(GetInsulation()); }
    /// The length that a flange takes at a pipe port; 0 at any other port.
    double GetPipeFlangeWidth(int port) const;
    /// The first nine columns of the port's row in the port rows or the host rows.
    Pose GetPose(std::string_view rows, int port) const;

private:
    const Lumo::ParameterBlock& block;
    Placement placement;
};

/// An element's parameters as a part's regeneration changes them.
class PartEditor : public PartParameters {
public:
    PartEditor(Lumo::ParameterBlock& block, const Placement& placement);

    void Set(std::string_view name, double value, Lumo::Cell cell = {});
    void SetVector(std::string_view name, int row, int column, Coord3 vector);
    void SetPortValue(int port, int column, double value);
    void SetPose(std::string_view rows, int port, const Pose& pose);
    /// The array gains rows as needed, and never shrinks.
    void EnsureRows(std::string_view name, int rows);

    /// Writes the port's row from its pose in the part frame.
    void PlacePort(int port, const Pose& pose);
    /// The follower takes the leader's shape, size and wall thickness.
    void Follow(int follower, int leader);
    /// Port 1 of a segment follows port 0, and while "same_con" is on also takes its kind of connection.
    void MatchSegmentEnds();

private:
    Lumo::ParameterBlock& target;
};

/// The default parameters of a part, while its kind declares them.
class PartDeclaration : public PartEditor {
public:
    explicit PartDeclaration(Lumo::ParameterBlock& block);

    void AddLength(std::string_view name, double value = 0.0) { Add(name, Lumo::VarType::Length, value); }
    void AddInteger(std::string_view name, int value = 0) { Add(name, Lumo::VarType::Integer, value); }
    void AddFlag(std::string_view name, bool value = false) { Add(name, Lumo::VarType::Boolean, value); }
    void Add(std::string_view name, Lumo::VarType type, double value = 0.0);
    void AddArray(std::string_view name, int rows, int columns, Lumo::VarType type = Lumo::VarType::Length);
    /// An origin and two axes, holding the standard frame.
    void AddFrame(std::string_view name);

    /// What every part with ports has; each port gets the domain's default row.
    void AddPorts(PartDomain domain, int count, bool withNominalDiameter = false);
    void SetSection(int port, const Section& section);
    void SetRound(int port, double diameter) { SetSection(port, {SectionShape::Round, diameter, diameter}); }

private:
    Lumo::ParameterBlock& declared;
};

/// The default port of a domain.
struct DomainDefaults {
    Section section;
    double wallThickness = 0.0;
    double connectorSize = 0.0;
    double connectorWidth = 0.0;
    std::string_view connectionType;

    static const DomainDefaults& Of(PartDomain domain);
};

}  // namespace Standin
