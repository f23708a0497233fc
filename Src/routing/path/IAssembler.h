#pragma once

#include "utility/ports/MepPortPair.h"

namespace Routing {

/// Turns the clicked path into elements outside the project. What it still holds is deleted with it.
class IAssembler {
public:
    virtual ~IAssembler() = default;

    // The path calls these two after the change.
    virtual void SegmentAdded() = 0;
    virtual void SegmentRemoved() = 0;

    virtual bool IsAssembled() const = 0;
    /// Creates the elements of the last segment, which is open until then.
    virtual void Assemble() = 0;
    /// Undoes `Assemble`, so that routing can go on.
    virtual void Reopen() = 0;
    /// Lets go of the elements without deleting them.
    virtual void Reset() = 0;
    /// The route's first and last port; an empty pair without elements.
    virtual Utility::MepPortPair GetEndPorts() = 0;
};

}  // namespace Routing
