#pragma once

#include "host/core/Channel.h"

namespace Standin {

/// Lets the parts that another project's section of parts carries join the library, for the elements that
/// come from that project with a merge. False when the section is damaged, and then none has joined.
bool AddPartsOfOtherProject(const VM::Bytes& section);

}  // namespace Standin
