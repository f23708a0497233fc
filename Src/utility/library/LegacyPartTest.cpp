/*
 * Sorts library parts into current, legacy and unknown by the version number among their
 * parameters. LegacyPartTest goes from an object to its symbol and on to the library part, then
 * lets GetMEPVersionCode judge it, with the caller's cache or with one that lasts for a single
 * query.
 */
#include "utility/library/LegacyPartTest.h"

#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "objectmodel/MEPObject.h"
#include "objectmodel/parameters/ParamNames.h"

namespace Utility {
namespace {

constexpr auto CurrentVersion = static_cast<std::int32_t>(MEPVersionCode::Current);

std::int32_t ReadVersion(const Librix::LibPart& part)
{
    const auto params = HostApi::LibraryServices().GetLibPartParameters(part.id);
    return params ? ObjectModel::GetIntParam(*params, ObjectModel::Param::Version) : 0;
}

}  // namespace

MEPVersionCode GetMEPVersionCode(const Librix::LibPart* part, MEPVersionCache& cache)
{
    if (!part || !part->isAvailable) return MEPVersionCode::Unknown;
    // The key is the part's address, so a cache must not be used beyond the life of the parts in
    // it.
    if (!cache.contains(part)) cache.emplace(part, ReadVersion(*part));

    const std::int32_t version = cache.at(part);
    // The number is not simply cast to the enum: 0 to 3 give Legacy, 4 gives Current, and -1 or 5
    // gives Unknown.
    if (version < 0 || version > CurrentVersion) return MEPVersionCode::Unknown;
    return version == CurrentVersion ? MEPVersionCode::Current : MEPVersionCode::Legacy;
}

bool LegacyPartTest::HasLegacyMEPLibraryPart(const Ledra::ConstRef<BexelElem::Symb>& element) const
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    if (!element || !library) return false;

    MEPVersionCache ownCache;
    const Librix::LibPart* part = library->GetLibPart(element->GetLibPartId());
    return GetMEPVersionCode(part, versionCache ? *versionCache : ownCache) == MEPVersionCode::Legacy;
}

bool LegacyPartTest::UsesLegacyMEPLibraryPart(const ObjectModel::ConstMEPObjectRef& object) const
{
    return HasLegacyMEPLibraryPart(ObjectModel::MEPObject::GetSymbolOf(object));
}

}  // namespace Utility
