#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/Subtype.h"
#include "utility/UndoName.h"

namespace AddOn {

/// Places the tool's default at the clicked point, and connects it to what lies there, in one undo step.
void SubtypeElementHandler(const Kelvra::BasicPoint& point, ObjectModel::Subtype subtype,
                           Utility::UndoName undoName);

}  // namespace AddOn
