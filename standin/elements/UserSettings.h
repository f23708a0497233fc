#pragma once

#include "host/elements/Attributes.h"
#include "host/library/SymbDefault.h"

#include <string_view>

// What a user enters into an element tool's settings, read from a script. Bad input throws ScriptError.
namespace Standin {

class Action;
class Part;

/// Takes `PARAMETER VALUE` or one of the other settings from the action, and regenerates the settings.
/// When it throws they are unchanged.
void ApplySetting(BexelElem::SymbDefault& settings, Action& action);

/// The placeable part with this name.
const Part& RequirePart(std::string_view name);

/// Takes the name or the index of an existing attribute from the action.
std::int16_t ReadAttributeIndex(BexelAttr::AttributeType type, Action& action);

}  // namespace Standin
