#pragma once

#include "host/services/MEPCallbackInterface.h"
#include "standin/interaction/Module.h"
#include "standin/library/Part.h"

namespace Standin {

/// The connection types that the module offers for the ports of a trade.
inline VM::Array<ConnectionTypeText> ConnectionTypesOf(PartDomain domain)
{
    MEPCallbackInterface* callbacks = Module::Get().GetCallbacks();
    if (!callbacks || domain == PartDomain::None) return {};
    return callbacks->GetConnectionTypesOfDomain(static_cast<std::int16_t>(domain));
}

}  // namespace Standin
