/*
 * Composes the report lines of a run from indexed strings and element GUIDs. Each public method
 * appends its pieces and flushes once, so one call gives one entry. Problems and aborted runs go
 * through FlushWarning, which sets the flag that DetectCollisions reads at the end.
 */
#include "coordination/CollisionReporter.h"

#include "geometry/services/IndexedStrings.h"

namespace Coordination {

CollisionReporter& CollisionReporter::Get()
{
    // Created on first use and shared by all callers, so the detector, tester and index feed the
    // same flag.
    static CollisionReporter reporter;
    return reporter;
}

void CollisionReporter::ReportStarted()
{
    // The reporter outlives a run, so the flag of the previous one must be cleared.
    hasWarnings = false;
    Append(CollisionText::Started);
    Flush();
}

void CollisionReporter::ReportFinished()
{
    Append(CollisionText::Finished);
    Flush();
}

void CollisionReporter::ReportAborted()
{
    Append(CollisionText::Aborted);
    FlushWarning();
}

void CollisionReporter::ReportNo3D(const VM::Guid& element)
{
    Append(CollisionText::No3D, element);
    FlushWarning();
}

void CollisionReporter::ReportIntersectionError(const VM::Guid& mepElement,
                                                const VM::Guid& constructionElement)
{
    // Gives text 9, {MEP GUID}, text 10, {construction GUID}.
    Append(CollisionText::IntersectionError, mepElement);
    Append(CollisionText::IntersectionErrorSeparator, constructionElement);
    FlushWarning();
}

void CollisionReporter::ReportSolidOperationSkip(const VM::Guid& mepElement,
                                                 const VM::Guid& constructionElement)
{
    Append(CollisionText::SolidOperationSkip, mepElement);
    Append(CollisionText::SolidOperationSeparator, constructionElement);
    FlushWarning();
}

void CollisionReporter::Append(CollisionText text)
{
    AppendText(LoadIndexedString(CollisionTextList, text));
}

void CollisionReporter::Append(CollisionText text, const VM::Guid& element)
{
    Append(text);
    AppendText("{").AppendGuid(element).AppendText("}");
}

void CollisionReporter::FlushWarning()
{
    hasWarnings = true;
    Flush();
}

}  // namespace Coordination
