#pragma once

#include "host/core/Errors.h"
#include "host/library/Lumo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A library part stores its parameters' descriptions as UTF-16 strings in parameter order, each ended by a
// zero. More zeros may follow as padding.
namespace ObjectModel {

constexpr ErrorCode ErrBadParamIndex = -50;

/// Where string `n`, counted from 0, starts; nothing when that is at or beyond the end of the list.
std::optional<std::size_t> FindNthSeparatedString(std::u16string_view descriptions, int n);

/// Makes the text the description at `index`, which may be one past the last. The list grows in whole
/// multiples of eight bytes.
ErrorCode InsertParamDescription(const Lumo::ParameterBlock& params, std::u16string& descriptions, int index,
                                 std::u16string_view text);

}  // namespace ObjectModel
