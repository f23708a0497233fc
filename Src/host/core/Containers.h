#pragma once

#include <string>
#include <vector>

namespace VM {

/// The host's text, in UTF-8.
using UniString = std::string;

/// The host's array, counted from 0.
template <class T>
using Array = std::vector<T>;

}  // namespace VM
