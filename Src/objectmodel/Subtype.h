#pragma once

#include "host/core/FourCC.h"
#include "topology/Domain.h"

#include <cstdint>

namespace ObjectModel {

/// The kinds of element that have a tool, by the four-character code under which the host knows the tool.
enum class Subtype : std::uint32_t {
    None = 0,
    DuctRigidSegment = VM::FourCC("DRS "),
    DuctBend = VM::FourCC("DBF "),
    DuctTerminal = VM::FourCC("DFT "),
    DuctTee = VM::FourCC("DTJ "),
    DuctTransition = VM::FourCC("DTF "),
    FlowEquipment = VM::FourCC("FE  "),
    DuctInlineDevice = VM::FourCC("DIL "),
    DuctTakeOff = VM::FourCC("DTOJ"),
    DuctWye = VM::FourCC("DWJ "),
    DuctFitting = VM::FourCC("DFF "),
    FlexibleDuct = VM::FourCC("FD  "),
    PipeRigidSegment = VM::FourCC("PRS "),
    PipeBend = VM::FourCC("PBF "),
    PipeTerminal = VM::FourCC("PFT "),
    PipeTee = VM::FourCC("PTJ "),
    PipeWye = VM::FourCC("PWJ "),
    PipeTransition = VM::FourCC("PTF "),
    PipeTakeOff = VM::FourCC("PTOJ"),
    PipeInlineDevice = VM::FourCC("PIL "),
    PipeFitting = VM::FourCC("PFF "),
    CableCarrierRigidSegment = VM::FourCC("CRS "),
    CableCarrierBend = VM::FourCC("CBF "),
    CableCarrierTee = VM::FourCC("CTJ "),
    CableCarrierTransition = VM::FourCC("CTF "),
    CableCarrierFitting = VM::FourCC("CFF "),
};

constexpr std::uint32_t ToCode(Subtype subtype)
{
    return static_cast<std::uint32_t>(subtype);
}

/// None for equipment, which serves every domain, and for codes that are not ours.
Topology::Domain GetSubtypeDomain(Subtype subtype);

}  // namespace ObjectModel
