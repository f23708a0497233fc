#pragma once

#include <cstddef>

namespace Utility {

/// Announces a pass: who runs it and how many steps it has (at least one).
struct ProgressRange {
    const void* source = nullptr;
    std::size_t total = 1;
};

/// Follows a long pass, for instance in a progress window.
class IProgressObserver {
public:
    virtual ~IProgressObserver() = default;

    virtual void Begin(const ProgressRange& range) = 0;
    virtual void Step(const void* source) = 0;
};

}  // namespace Utility
