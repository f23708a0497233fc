/*
 * Numbers the undo steps so that UndoScope can pass a name straight to the string list as its
 * index. Counting starts at 1 and each enumerator adds one, so ResizeMEPElements is 12. An entry
 * inserted in the middle would shift the later ones onto other strings.
 */
#pragma once

#include <cstdint>

namespace Utility {

/// The names of the module's undo steps, by their place in the string list.
enum class UndoName : std::int32_t {
    CreateDuct = 1,
    CreateDuctBend,
    CreateDuctTerminal,
    CreateDuctTee,
    CreateDuctTransition,
    CreateFlowEquipment,
    CreateDuctInline,
    Routing,
    CreateDuctTakeOff,
    CreateDuctWye,
    CreateDuctFitting,
    ResizeMEPElements,
    InsertNode,
    MoveNode,
    ElevateNode,
    MoveEdge,
    ElevateEdge,
    MoveTerminal,
    ElevateTerminal,
    MoveInline,
    MoveConnection,
    CreateFlexibleDuct,
    CreatePipe,
    CreatePipeBend,
    CreatePipeTerminal,
    CreatePipeTee,
    CreatePipeWye,
    CreatePipeTransition,
    CreatePipeTakeOff,
    CreatePipeInline,
    CreatePipeFitting,
    CreateCableCarrier,
    CreateCableCarrierBend,
    CreateCableCarrierTee,
    CreateCableCarrierReducer,
    CreateCableCarrierFitting,
    EditSelectedElements,
    ConvertObjectsToMEPElements,
};

}  // namespace Utility
