#pragma once

#include <cstdint>

// A port keeps its data in one row of three array parameters of its owner's library part. Rows and columns
// count from 1. The library parts and the import rely on this layout.
namespace Topology {

constexpr int RowOfPort(int portIndex)
{
    return portIndex + 1;
}

/// Columns of "MEP_NumConnectionData" and "MEP_NumConnectedConnectionData". Vectors take three columns; a
/// port's own are in the element's local frame, its copy of the partner's in project coordinates.
namespace PortColumn {
constexpr int Position = 1;
constexpr int Direction = 4;
constexpr int WidthDirection = 7;
constexpr int ChangeMark = 10;
constexpr int Width = 12;  // or diameter
constexpr int Height = 13;
constexpr int WallThickness = 14;
constexpr int ConnectorHeightOrDiameter = 15;
constexpr int ConnectorWidth = 17;
constexpr int Connected = 18;
constexpr int ConnectorClass = 19;
constexpr int ConnectorSex = 20;
constexpr int Shape = 21;
constexpr int Enabled = 22;
constexpr int Length = 23;
constexpr int MainConnector = 26;
constexpr int Count = 26;
}  // namespace PortColumn

/// Columns of "MEP_StrConnectionData".
namespace PortTextColumn {
constexpr int ConnectionType = 1;  // its GUID, in braces
constexpr int System = 2;          // the attribute index, in decimal
constexpr int Name = 3;
constexpr int NominalDiameter = 4;  // pipe parts only
constexpr int MinimumCount = 3;
}  // namespace PortTextColumn

/// Tells the library part what the module changed in a row since the last regeneration.
enum class ChangeMark : std::int32_t { None = 0, System = 1, Geometry = 2 };

/// A pipe end either has no sex or mates with the other one.
enum class ConnectorSex : std::int32_t { None = 0, Male = 1, Female = 2 };

}  // namespace Topology
