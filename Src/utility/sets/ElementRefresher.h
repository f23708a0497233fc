#pragma once

#include "utility/References.h"

namespace Elvo {
class ElementDatabase;
}

namespace Utility {

/// Has the host rebuild and redraw an element whose MEP system changed under it.
class ElementRefresher {
public:
    explicit ElementRefresher(bool skipLibraryServicesStep);

    /// False also when the current view holds no image of the element, which is no error.
    bool operator()(const ConstMEPObjectRef& object) const;

private:
    bool skipLibraryServicesStep;
    Elvo::ElementDatabase* viewDatabase;  // the current database when it shows images of model elements
};

}  // namespace Utility
