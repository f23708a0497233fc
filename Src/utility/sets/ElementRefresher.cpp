/*
 * Indexes the view's images by their source element once, at construction, then refreshes one
 * object per call. A call rebuilds the element unless told to skip that, notifies the element's
 * database, and last notifies the image's database if images are in use.
 */
#include "utility/sets/ElementRefresher.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/SymbImage.h"
#include "host/library/HostLibraryServices.h"
#include "objectmodel/MEPObject.h"
#include "utility/sets/MemberOperations.h"

namespace Utility {

ElementRefresher::ElementRefresher(bool skipRebuild) : skipLibraryServicesStep(skipRebuild)
{
    const Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    // Returning here leaves `noViewElements` true, so later calls succeed without looking for an
    // image.
    if (database == nullptr || !database->CanHoldImages()) return;

    noViewElements = false;
    for (const auto& element : database->GetElements(Elvo::ElementType::SymbImage)) {
        // When several images share a source, try_emplace keeps the first.
        if (const auto image = Ledra::DynamicCast<BexelElem::SymbImage>(element))
            images.try_emplace(image->GetSource(), image);
    }
}

bool ElementRefresher::operator()(const ConstMEPObjectRef& object) const
{
    const auto element = ObjectModel::MEPObject::GetSymbolOf(object);
    if (!element) return false;

    if (!skipLibraryServicesStep) HostApi::LibraryServices().RebuildElement(Ledra::ConstCast(element));
    // This notice also marks the element's 3D representation as outdated.
    if (!NotifyHostElementChanged(object)) return false;
    if (noViewElements) return true;

    const auto image = images.find(element);
    // The element itself has been rebuilt and announced by now; false reports only the absent
    // image.
    if (image == images.end()) return false;
    image->second->GetDatabase()->NotifyElement(image->second, Elvo::ElementNotification::Changed);
    return true;
}

}  // namespace Utility
