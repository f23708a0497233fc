#pragma once

#include "host/library/Lumo.h"

#include <string_view>

// Parameter access by name for the stand-in. What is missing reads as 0 or empty, and is not written.
namespace Standin {

inline double Number(const Lumo::ParameterBlock& block, std::string_view name, Lumo::Cell cell = {})
{
    return block.NumberAt(block.IndexOf(name), cell).value_or(0.0);
}

inline std::string_view Text(const Lumo::ParameterBlock& block, std::string_view name, Lumo::Cell cell = {})
{
    return block.TextAt(block.IndexOf(name), cell).value_or("");
}

inline void SetNumber(Lumo::ParameterBlock& block, std::string_view name, double value, Lumo::Cell cell = {})
{
    block.SetNumberAt(block.IndexOf(name), cell, value);
}

inline void SetText(Lumo::ParameterBlock& block, std::string_view name, std::string_view value,
                    Lumo::Cell cell = {})
{
    block.SetTextAt(block.IndexOf(name), cell, value);
}

/// Adds a parameter at the end of the block.
inline void Declare(Lumo::ParameterBlock& block, std::string_view name, const Lumo::VarInfo& info)
{
    block.Insert(block.Count(), name, info);
}

}  // namespace Standin
