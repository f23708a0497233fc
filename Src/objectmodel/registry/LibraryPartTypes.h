/*
 * Builds a class tree in which each usable kind names the MEP class it creates. The inheritance
 * sorts the kinds, so code can test a kind with `dynamic_cast` against a group such as
 * `IFCFlowFitting`; the MEP class is chosen separately through `Makes`. The lookup in
 * `LibraryPartTypeRegistry.cpp` picks the kind for a part, and its caller can then ask for the
 * class record or a new object. A new kind also needs an entry in the table there before a part
 * can lead to it.
 */
#pragma once

#include "objectmodel/Family.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"

// The kinds of library part, and the MEP class that each stands for.
namespace IFC {

// Sits between a kind and its base and overrides both virtual functions for `MEPClass`. When
// `Base` is itself built on a `Makes`, the outermost one wins: an `IFCDuctBendFitting` is an
// `IFCDuctFitting`, yet makes a `DuctBend` and not a `Fitting`.
template <class MEPClass, class Base>
struct Makes : Base {
    const VM::ClassInfo& GetMEPClassInfo() const override { return MEPClass::GetStaticClassInfo(); }
    ObjectModel::MEPObjectRef CreateMEPObject() const override { return Ledra::New<MEPClass>(); }
};

// clang-format off
struct IFCDistributionElement : IFCBase {};
// Kinds without a `Makes` in their ancestry, like this one, keep the pure virtual functions and so
// cannot be created; they serve only as groups.
struct IFCDistributionFlowElement : IFCDistributionElement {};

struct IFCFlowSegment : IFCDistributionFlowElement {};
struct IFCDuctSegment : IFCFlowSegment {};
struct IFCDuctRigidSegment : Makes<ObjectModel::DuctRigidSegment, IFCDuctSegment> {};
struct IFCDuctFlexibleSegment : Makes<ObjectModel::DuctFlexibleSegment, IFCDuctSegment> {};
struct IFCPipeSegment : IFCFlowSegment {};
struct IFCPipeRigidSegment : Makes<ObjectModel::PipeRigidSegment, IFCPipeSegment> {};
struct IFCCableCarrierSegment : Makes<ObjectModel::CableCarrierRigidSegment, IFCFlowSegment> {};

struct IFCFlowFitting : IFCDistributionFlowElement {};

// Both a group and a kind in its own right: a base part can stand for a general duct fitting,
// which becomes a plain `Fitting`.
struct IFCDuctFitting : Makes<ObjectModel::Fitting, IFCFlowFitting> {};
struct IFCDuctBendFitting : Makes<ObjectModel::DuctBend, IFCDuctFitting> {};
struct IFCDuctEndCapFitting : Makes<ObjectModel::DuctEndCap, IFCDuctFitting> {};
struct IFCDuctOffsetFitting : Makes<ObjectModel::DuctOffset, IFCDuctFitting> {};
struct IFCDuctTransitionFitting : Makes<ObjectModel::DuctTransition, IFCDuctFitting> {};
// Makes the same class as its base, so class records cannot tell the two apart; only the kind can.
struct IFCCustomDuctFitting : Makes<ObjectModel::Fitting, IFCDuctFitting> {};
struct IFCDuctObstructionFitting : Makes<ObjectModel::DuctObstruction, IFCDuctFitting> {};
// A test for `IFCDuctObstructionFitting` also accepts this kind, so code that treats the two
// differently must test for this one first.
struct IFCDuctVerticalObstructionFitting
    : Makes<ObjectModel::DuctVerticalObstruction, IFCDuctObstructionFitting> {};
struct IFCDuctJunctionFitting : Makes<ObjectModel::Junction, IFCDuctFitting> {};
struct IFCDuctNestedJunction : Makes<ObjectModel::Junction, IFCDuctJunctionFitting> {};
struct IFCDuctTakeoffJunction : Makes<ObjectModel::DuctTakeOff, IFCDuctJunctionFitting> {};
struct IFCDuctTeeJunction : Makes<ObjectModel::DuctTee, IFCDuctJunctionFitting> {};
struct IFCDuctWyeJunction : Makes<ObjectModel::DuctWye, IFCDuctJunctionFitting> {};

struct IFCPipeFitting : Makes<ObjectModel::Fitting, IFCFlowFitting> {};
struct IFCPipeBendFitting : Makes<ObjectModel::PipeBend, IFCPipeFitting> {};
struct IFCPipeTransitionFitting : Makes<ObjectModel::PipeTransition, IFCPipeFitting> {};
struct IFCCustomPipeFitting : Makes<ObjectModel::Fitting, IFCPipeFitting> {};
struct IFCPipeJunctionFitting : Makes<ObjectModel::Junction, IFCPipeFitting> {};
struct IFCPipeTakeoffJunction : Makes<ObjectModel::PipeTakeOff, IFCPipeJunctionFitting> {};
struct IFCPipeCrossJunction : Makes<ObjectModel::PipeCross, IFCPipeJunctionFitting> {};
// Counts as a cross in the tree but makes a plain `Junction`, not the `PipeCross` of its base. The
// kind and the class record thus answer differently here.
struct IFCPipeDoubleSanitaryTeeJunction : Makes<ObjectModel::Junction, IFCPipeCrossJunction> {};
// Not below `IFCPipeWyeJunction`, so a test for that kind does not match it.
struct IFCPipeDoubleWyeJunction : Makes<ObjectModel::Junction, IFCPipeJunctionFitting> {};
struct IFCPipeDoubleCombinationWyeJunction : Makes<ObjectModel::Junction, IFCPipeDoubleWyeJunction> {};
struct IFCPipeTeeJunction : Makes<ObjectModel::PipeTee, IFCPipeJunctionFitting> {};
struct IFCPipeSanitaryTeeJunction : Makes<ObjectModel::PipeSanitaryTee, IFCPipeTeeJunction> {};
struct IFCPipeWyeJunction : Makes<ObjectModel::PipeWye, IFCPipeJunctionFitting> {};
struct IFCPipeCombinationWyeJunction : Makes<ObjectModel::PipeCombinationWye, IFCPipeWyeJunction> {};

struct IFCCableCarrierFitting : Makes<ObjectModel::Fitting, IFCFlowFitting> {};
struct IFCCableCarrierBendFitting : Makes<ObjectModel::CableCarrierBend, IFCCableCarrierFitting> {};
struct IFCCableCarrierReducerFitting : Makes<ObjectModel::CableCarrierTransition, IFCCableCarrierFitting> {};
struct IFCCableCarrierJunctionFitting : Makes<ObjectModel::Junction, IFCCableCarrierFitting> {};
struct IFCCableCarrierCrossJunction
    : Makes<ObjectModel::CableCarrierCross, IFCCableCarrierJunctionFitting> {};
struct IFCCableCarrierTeeJunction : Makes<ObjectModel::CableCarrierTee, IFCCableCarrierJunctionFitting> {};
struct IFCCableCarrierWyeJunction : Makes<ObjectModel::CableCarrierWye, IFCCableCarrierJunctionFitting> {};

struct IFCFlowDevice : IFCDistributionFlowElement {};
struct IFCFlowEquipment : Makes<ObjectModel::FlowEquipment, IFCFlowDevice> {};
struct IFCCustomFlowEquipment : Makes<ObjectModel::FlowEquipment, IFCFlowEquipment> {};
// Terminals and inline devices are flow devices, so a test for `IFCFlowFitting` leaves them out.
struct IFCFlowTerminal : IFCFlowDevice {};
struct IFCDuctFlowTerminal : Makes<ObjectModel::DuctFlowTerminal, IFCFlowTerminal> {};
struct IFCCustomDuctFlowTerminal : Makes<ObjectModel::DuctFlowTerminal, IFCDuctFlowTerminal> {};
struct IFCPipeFlowTerminal : Makes<ObjectModel::PipeFlowTerminal, IFCFlowTerminal> {};
struct IFCCustomPipeFlowTerminal : Makes<ObjectModel::PipeFlowTerminal, IFCPipeFlowTerminal> {};
struct IFCInlineFlowDevice : IFCFlowDevice {};
struct IFCDuctInlineFlowDevice : Makes<ObjectModel::DuctInlineFlowDevice, IFCInlineFlowDevice> {};
struct IFCCustomDuctInlineFlowDevice : Makes<ObjectModel::DuctInlineFlowDevice, IFCDuctInlineFlowDevice> {};
struct IFCPipeInlineFlowDevice : Makes<ObjectModel::PipeInlineFlowDevice, IFCInlineFlowDevice> {};
struct IFCCustomPipeInlineFlowDevice : Makes<ObjectModel::PipeInlineFlowDevice, IFCPipeInlineFlowDevice> {};
// clang-format on

}  // namespace IFC
