#pragma once

#include <stdexcept>

namespace VM {

/// The base of everything the host throws.
class VMException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A state that should not be possible, such as the use of a missing object.
class InternalErrorException : public VMException {
public:
    using VMException::VMException;
};

class IllegalArgumentException : public VMException {
public:
    using VMException::VMException;
};

}  // namespace VM
