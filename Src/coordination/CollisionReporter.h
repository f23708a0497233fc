#pragma once

#include "coordination/CollisionText.h"
#include "geometry/services/ReportWriter.h"

namespace Coordination {

/// Writes the lines of a collision run to the report window, and remembers whether any was a warning.
class CollisionReporter : private Utility::ReportWriter {
public:
    static CollisionReporter& Get();

    bool HasWarnings() const { return hasWarnings; }

    void ReportStarted();
    void ReportFinished();
    void ReportAborted();
    void ReportNo3D(const VM::Guid& element);
    void ReportIntersectionError(const VM::Guid& mepElement, const VM::Guid& constructionElement);
    void ReportSolidOperationSkip(const VM::Guid& mepElement, const VM::Guid& constructionElement);

private:
    void Append(CollisionText text);
    void Append(CollisionText text, const VM::Guid& element);
    void FlushWarning();

    bool hasWarnings = false;
};

}  // namespace Coordination
