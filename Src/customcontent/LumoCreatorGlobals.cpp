/*
 * Stores each value as text under its global's name and port index, numbers included, so that a
 * rule command can look it up without knowing its type. The setters for vectors, shapes and
 * connection types split one thing into several entries, and all of them end in `Set`. They return
 * nothing, so an index refused there shows only in the status, which no later success resets.
 */
#include "customcontent/LumoCreatorGlobals.h"

#include "topology/ConnectionType.h"

#include <fmt/format.h>

namespace CustomContent {

ErrorCode LumoCreatorGlobals::Set(std::string_view name, int index, std::string text)
{
    // Tested before the lookup below, which would otherwise create an entry for the refused name.
    if (index < 0 || index >= MaxPorts) return status = ErrBadData;

    std::vector<std::string>& entries = values[std::string(name)];
    // Skipped ports get empty texts: setting index 2 first makes three entries, and `Get` answers
    // for 0 and 1 as for a name never set.
    if (index >= std::ssize(entries)) entries.resize(index + 1);
    entries[index] = std::move(text);
    return NoError;
}

ErrorCode LumoCreatorGlobals::SetInt(std::string_view name, int index, std::int32_t value)
{
    return Set(name, index, std::to_string(value));
}

ErrorCode LumoCreatorGlobals::SetDouble(std::string_view name, int index, double value)
{
    return Set(name, index, fmt::format("{:.6f}", value));
}

void LumoCreatorGlobals::SetVector(std::string_view name, int index, const Kelvra::Vector3& vector)
{
    SetDouble(std::string(name) + 'X', index, vector.x);
    SetDouble(std::string(name) + 'Y', index, vector.y);
    SetDouble(std::string(name) + 'Z', index, vector.z);
}

void LumoCreatorGlobals::SetShape(int index, Topology::Shape shape)
{
    SetInt(Global::Shape, index, static_cast<std::int32_t>(shape));
    Set(Global::ShapeName, index, Topology::GetPortShapeName(shape));
}

void LumoCreatorGlobals::SetConnectionType(int index, const Topology::ConnectionType& type)
{
    Set(Global::ConnectionTypeGuid, index, '{' + type.GetGuid().ToUniString() + '}');
    Set(Global::ConnectionTypeName, index, type.GetName());
    SetInt(Global::ConnectionTypeStyle, index, static_cast<std::int32_t>(type.GetClass()));
}

std::string_view LumoCreatorGlobals::Get(std::string_view name, int index) const
{
    const auto found = values.find(name);
    // The returned view points into the table, so it holds only until that global is set again.
    if (found == values.end() || index < 0 || index >= std::ssize(found->second)) return {};
    return found->second[index];
}

}  // namespace CustomContent
