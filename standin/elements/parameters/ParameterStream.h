#pragma once

#include "host/core/Channel.h"
#include "host/library/Lumo.h"

namespace Standin {

/// Writes names, types and values, so that the block can be read without its library part.
ErrorCode WriteParameters(VM::OChannel& channel, const Lumo::ParameterBlock& block);

/// Replaces the block. What is read shares whatever it has in common with the block's former content.
ErrorCode ReadParameters(VM::IChannel& channel, Lumo::ParameterBlock& block);

}  // namespace Standin
