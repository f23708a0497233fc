/*
 * Gives the module one spelling of each parameter name, so that reading and writing code address
 * the same parameter of a library part. The names are compile-time string views and say nothing
 * about type or size; code that uses them has to check, as `FlexibleSegment` does before it
 * resizes an array.
 */
#pragma once

#include <string_view>

/// The names of the library-part parameters that the module reads and writes.
namespace ObjectModel::Param {

// Ports and placement
constexpr std::string_view NumberConnections = "MEP_NumberConnections";
// Has a row for each port. `FlexibleSegment` writes a port's position here after taking it out of
// the part's own frame, but in `Connections` within that frame.
constexpr std::string_view NumConnectionData = "MEP_NumConnectionData";
constexpr std::string_view NumConnectedConnectionData = "MEP_NumConnectedConnectionData";
constexpr std::string_view StrConnectionData = "MEP_StrConnectionData";
constexpr std::string_view Connections = "vm_Connections";
constexpr std::string_view AddedConnections = "vm_AddConnections";
constexpr std::string_view ConnectionInfo = "MEP_ConInfo";
constexpr std::string_view Position = "MEP_Position";
constexpr std::string_view SetProgram = "SetProgram";
constexpr std::string_view Version = "MEP_version";

// Appearance
constexpr std::string_view InsulationShown = "MEP_InsShow";
constexpr std::string_view InsulationThickness = "MEP_InsThickness";
constexpr std::string_view CoveredCableTray = "MEP_CoveredCableTray";
constexpr std::string_view DetailLevel3D = "vm_detlevel_3D_m";
constexpr std::string_view DetailLevel3DText = "vm_detlevel_3D";
constexpr std::string_view UseSystemMaterial = "useSysMat";

// The settings pages
constexpr std::string_view CurrentConnection = "ui_current_con";
constexpr std::string_view ConnectionPageActive = "hx_mep_connectionpage_active";
constexpr std::string_view CurrentPage = "vm_ui_current_page";
constexpr std::string_view PageIndexes = "ui_page_idx";

// Segments and fittings; angles are in degrees
constexpr std::string_view StraightLength = "MEP_StraightLength";
constexpr std::string_view SameConnections = "same_con";
constexpr std::string_view BendAngle = "MEP_BendAngle";
constexpr std::string_view BendRadius = "MEP_BendRadius";
constexpr std::string_view BendTypeId = "MEP_BendTypeID";
constexpr std::string_view BendStyleId = "MEP_BendStyleID";
constexpr std::string_view BranchAngle = "MEP_BranchAngle";
constexpr std::string_view BranchOffset = "MEP_BranchOffset";
constexpr std::string_view OffsetY = "MEP_offset_y";
constexpr std::string_view OffsetZ = "MEP_offset_z";
constexpr std::string_view TakeOffTypeId = "MEP_TakeoffTypeID";
// One control point per row, in the part's own frame.
constexpr std::string_view ControlPoints = "MEP_ControlPoints";
// The points of the computed curve; the array may have more rows than the curve has points.
constexpr std::string_view FlexibleDuctPoints = "MEP_FlexibleDuctPoints";
// Must be at least 1 for a flexible segment's curve to be written.
constexpr std::string_view Resolution = "MEP_Resolution";

}  // namespace ObjectModel::Param
