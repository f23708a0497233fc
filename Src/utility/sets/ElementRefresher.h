#pragma once

#include "utility/References.h"

#include <unordered_map>

namespace BexelElem {
class Symb;
}

namespace Elvo {
class GeneralElem;
}

namespace Utility {

/// Has the host rebuild and redraw elements whose MEP system changed under them. It serves one pass, in the
/// database that is current at its construction.
class ElementRefresher {
public:
    explicit ElementRefresher(bool skipRebuild);

    /// False also when the view holds no image of the element, which is no error.
    bool operator()(const ConstMEPObjectRef& object) const;

private:
    bool skipLibraryServicesStep;
    bool noViewElements = true;
    std::unordered_map<Ledra::ConstRef<BexelElem::Symb>, Ledra::ConstRef<Elvo::GeneralElem>> images;
};

}  // namespace Utility
