/*
 * Converts building elements into a private 3D model, so that their bodies can be measured or
 * intersected there, and removes them again. The session owns the model and changes it only while
 * the conversion bracket is open. Callers open the bracket with a Conversion on the stack;
 * BoundedObject does so itself when it has to convert an element first. Host exceptions during a
 * conversion come back as a flag.
 */
#include "coordination/TempModelSession.h"

#include "host/HostApi.h"
#include "host/core/Exceptions.h"
#include "host/elements/BuildingElement.h"

#include <utility>

namespace Coordination {
namespace {

bool sessionExists = false;

}  // namespace

// A nested Conversion finds the bracket open and leaves `opened` false, so its destructor does not
// close what the outer one still needs.
TempModelSession::Conversion::Conversion(TempModelSession& session)
    : session(session), opened(!session.IsConverting())
{
    if (opened && !session.BeginConversion())
        throw VM::InternalErrorException("there is no temporary 3D model");
}

TempModelSession::Conversion::~Conversion()
{
    if (opened) session.EndConversion();
}

TempModelSession::TempModelSession()
{
    if (sessionExists) throw VM::InternalErrorException("a temporary 3D model exists already");
    try {
        model = HostApi::CoordinationServices().CreateTemporarySight();
    } catch (const VM::VMException&) {
        // Without a model the first conversion is refused, and that ends the run.
    }
    // Set last, so a constructor that throws leaves the flag alone; no destructor would run to
    // clear it.
    sessionExists = true;
}

TempModelSession::~TempModelSession()
{
    EndConversion();
    sessionExists = false;
}

bool TempModelSession::BeginConversion()
{
    if (!model) return false;
    HostApi::CoordinationServices().BeginConversion();
    // Follows the host call: if that throws, the flag stays false and no end is sent for a bracket
    // that never began.
    converting = true;
    return true;
}

void TempModelSession::EndConversion()
{
    // The flag is cleared as it is read, so ending twice sends the host nothing.
    if (std::exchange(converting, false)) HostApi::CoordinationServices().EndConversion();
}

bool TempModelSession::Contains(const ElementRef& element) const
{
    return model && element && model->Contains(element->GetGuid());
}

TempModelSession::Converted TempModelSession::ConvertElement(const ElementRef& element)
{
    if (!converting || !element) return {.failed = true};
    try {
        model->Convert(element);
    } catch (const VM::VMException&) {
        return {.failed = true};
    }
    return {Contains(element) ? element->GetGuid() : VM::Guid()};
}

TempModelSession::Converted TempModelSession::AddIntersectionElement(const VM::Guid& constructionElement,
                                                                     const ElementRef& mepElement)
{
    if (!converting || constructionElement.IsNull() || !mepElement) return {.failed = true};
    try {
        return {model->AddIntersection(constructionElement, mepElement)};
    } catch (const VM::VMException&) {
        return {.failed = true};
    }
}

void TempModelSession::RemoveModelElement(const VM::Guid& guid)
{
    if (converting && model->Contains(guid)) model->DeleteElem(guid);
}

void TempModelSession::RemoveCurtainWall(const BexelElem::CurtainWall& wall)
{
    for (const ElementRef& part : wall.EnumerateCWParts()) RemoveModelElement(part->GetGuid());
    RemoveModelElement(wall.GetGuid());
}

BoundedObject::BoundedObject(const ElementRef& element, TempModelSession& session, bool convertIfMissing)
    : element(element)
{
    if (session.Contains(element)) {
        box = session.GetModel()->GetBounds(element->GetGuid());
    } else if (element && convertIfMissing) {
        const TempModelSession::Conversion conversion(session);
        const VM::Guid guid = session.ConvertElement(element).guid;
        box = session.GetModel()->GetBounds(guid);
        // Only this branch removes; an element that the model contained already is measured and
        // left in place.
        session.RemoveModelElement(guid);
    }
}

}  // namespace Coordination
