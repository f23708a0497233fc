#pragma once

#include "host/dialogs/UserControls.h"
#include "topology/Domain.h"

namespace UI {

/// A popup of the predefined sizes of a domain.
class SizePopup : public Widra::TextPopup {
public:
    using TextPopup::TextPopup;

    /// Leaves no size selected.
    void FillSizes(Topology::Domain domain);
    double GetSelectedSize() const;
};

}  // namespace UI
