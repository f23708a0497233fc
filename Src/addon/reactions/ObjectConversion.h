#pragma once

#include "host/core/Errors.h"

namespace AddOn {

struct ConversionOptions {
    bool withUndoScope = false;
    bool silent = false;
};

/// Turns the plain objects whose library parts are MEP parts into MEP elements.
ErrorCode ConvertObjectsToMEPElements(ConversionOptions options);

}  // namespace AddOn
