#pragma once

#include "objectmodel/Subtype.h"
#include "utility/UndoName.h"

#include <cstdint>
#include <span>

namespace AddOn {

/// One of the tools that the module adds to the host's toolbox.
struct ElementTool {
    enum class Kind { Component, Device };  // devices are terminals and equipment

    ObjectModel::Subtype subtype;
    std::int16_t hostNumber;
    Kind kind;
    std::int16_t nameListId;
    std::int16_t iconId;
    std::int16_t selectedIconId;
    std::int16_t defaultRecordId;
    Utility::UndoName undoName;
};

/// In the order of registration.
std::span<const ElementTool> GetElementTools();

}  // namespace AddOn
