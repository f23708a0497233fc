#pragma once

#include "routing/dialogs/VerticalRiseDlg.h"

namespace Editing {

/// Asks for the elevation to which an edge or a terminal is to move.
class ElevateActionDialog : public Routing::VerticalRiseDlg {
public:
    enum class Title { ElevateEdge = 1, ElevateTerminal = 2 };

    /// The elevation is absolute.
    ElevateActionDialog(Title title, double elevation);
};

}  // namespace Editing
