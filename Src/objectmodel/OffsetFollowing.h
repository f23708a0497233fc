#pragma once

#include "geometry/Matrix3x3.h"
#include "host/core/Errors.h"
#include "objectmodel/Refs.h"

namespace Editing {
class OffsetPrepareToken;
}

// The rules that several classes share for following an offset.
namespace ObjectModel {

/// How the picked element itself moves: along the slide direction if there is one, else by the whole offset.
Kelvra::Matrix3x3 GetPickedElementMove(const Editing::OffsetPrepareToken& token);

/// Whether an element in line with the picked one, entered along `direction`, can move along with it.
bool CanFollowInLine(const Editing::OffsetPrepareToken& token, const Kelvra::Vector3& direction);

/// Decides how a fitting or an in-line device and its take-offs move.
ErrorCode PrepareOffsetOfFitting(const ConstMEPObjectRef& fitting, Editing::OffsetPrepareToken& token);

}  // namespace ObjectModel
