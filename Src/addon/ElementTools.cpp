/*
 * Holds the fixed table that ties each element subtype to its kind, its numbers and the name of
 * its undo step, and hands it out as a read-only view. The table is built at compile time, so
 * GetElementTools can be called at any moment, even while other static objects are being set up.
 */
#include "addon/ElementTools.h"

#include <array>

namespace AddOn {
namespace {

using ObjectModel::Subtype;
using Utility::UndoName;
using enum ElementTool::Kind;

// Each subtype has one row. The size is written out: a surplus row does not compile, but a missing
// one would leave an empty entry at the end, so change the size together with the rows. The
// numbers belong to their columns: 257 stands second in the first row and seventh in the row of
// DuctTakeOff. The seventh column counts up by one from row to row, while the second follows no
// such order.
constexpr std::array<ElementTool, 25> Tools{{
    {Subtype::DuctRigidSegment, 257, Component, 32644, 32543, 32544, 250, UndoName::CreateDuct},
    {Subtype::DuctBend, 267, Component, 32646, 32545, 32546, 251, UndoName::CreateDuctBend},
    {Subtype::DuctTerminal, 250, Device, 32662, 32561, 32562, 252, UndoName::CreateDuctTerminal},
    {Subtype::DuctTee, 284, Component, 32648, 32547, 32548, 253, UndoName::CreateDuctTee},
    {Subtype::DuctTransition, 258, Component, 32654, 32553, 32554, 254, UndoName::CreateDuctTransition},
    {Subtype::FlowEquipment, 270, Device, 32664, 32559, 32560, 255, UndoName::CreateFlowEquipment},
    {Subtype::DuctInlineDevice, 253, Component, 32665, 32557, 32558, 256, UndoName::CreateDuctInline},
    {Subtype::DuctTakeOff, 273, Component, 32666, 32551, 32552, 257, UndoName::CreateDuctTakeOff},
    {Subtype::DuctWye, 274, Component, 32668, 32549, 32550, 258, UndoName::CreateDuctWye},
    {Subtype::DuctFitting, 251, Component, 32670, 32555, 32556, 259, UndoName::CreateDuctFitting},
    {Subtype::FlexibleDuct, 252, Component, 32672, 32563, 32564, 260, UndoName::CreateFlexibleDuct},
    {Subtype::PipeRigidSegment, 265, Component, 32674, 32565, 32566, 261, UndoName::CreatePipe},
    {Subtype::PipeBend, 260, Component, 32676, 32567, 32568, 262, UndoName::CreatePipeBend},
    {Subtype::PipeTerminal, 261, Device, 32678, 32591, 32592, 263, UndoName::CreatePipeTerminal},
    {Subtype::PipeTee, 281, Component, 32680, 32569, 32570, 264, UndoName::CreatePipeTee},
    {Subtype::PipeWye, 282, Component, 32682, 32571, 32572, 265, UndoName::CreatePipeWye},
    {Subtype::PipeTransition, 266, Component, 32684, 32573, 32574, 266, UndoName::CreatePipeTransition},
    {Subtype::PipeTakeOff, 285, Component, 32686, 32575, 32576, 267, UndoName::CreatePipeTakeOff},
    {Subtype::PipeInlineDevice, 263, Component, 32687, 32589, 32590, 268, UndoName::CreatePipeInline},
    {Subtype::PipeFitting, 262, Component, 32688, 32577, 32578, 269, UndoName::CreatePipeFitting},
    {Subtype::CableCarrierRigidSegment, 271, Component, 32690, 32579, 32580, 270,
     UndoName::CreateCableCarrier},
    {Subtype::CableCarrierBend, 286, Component, 32692, 32581, 32582, 271, UndoName::CreateCableCarrierBend},
    {Subtype::CableCarrierTee, 290, Component, 32694, 32583, 32584, 272, UndoName::CreateCableCarrierTee},
    {Subtype::CableCarrierTransition, 289, Component, 32696, 32585, 32586, 273,
     UndoName::CreateCableCarrierReducer},
    {Subtype::CableCarrierFitting, 287, Component, 32698, 32587, 32588, 274,
     UndoName::CreateCableCarrierFitting},
}};

}  // namespace

std::span<const ElementTool> GetElementTools()
{
    // The view copies nothing and stays valid for as long as the module is loaded, since the table
    // has static storage.
    return Tools;
}

}  // namespace AddOn
