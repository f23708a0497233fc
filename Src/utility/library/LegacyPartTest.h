#pragma once

#include "objectmodel/Refs.h"

#include <cstdint>
#include <unordered_map>

namespace BexelElem {
class Symb;
}
namespace Librix {
struct LibPart;
}

namespace Utility {

enum class MEPVersionCode : std::int32_t { Unknown = 0, Legacy = 3, Current = 4 };

/// The "MEP_version" of each part as it was first read.
using MEPVersionCache = std::unordered_map<const Librix::LibPart*, std::int32_t>;

/// A part that names no version is a legacy one.
MEPVersionCode GetMEPVersionCode(const Librix::LibPart* part, MEPVersionCache& cache);

/// Tells the parts of older libraries, which copy what they need of a MEP system into their own parameters.
class LegacyPartTest {
public:
    /// Without a cache every query reads the part anew.
    explicit LegacyPartTest(MEPVersionCache* versionCache = nullptr) : versionCache(versionCache) {}

    bool HasLegacyMEPLibraryPart(const Ledra::ConstRef<BexelElem::Symb>& element) const;
    bool UsesLegacyMEPLibraryPart(const ObjectModel::ConstMEPObjectRef& object) const;

private:
    MEPVersionCache* versionCache;
};

}  // namespace Utility
