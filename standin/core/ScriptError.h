#pragma once

#include <stdexcept>

namespace Standin {

/// An action cannot be carried out. The text says what is wrong and what would work.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Standin
