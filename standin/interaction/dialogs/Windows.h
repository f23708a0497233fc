#pragma once

namespace Standin {

/// Escape for the front alert, dialog or popup. False when none is open, so that the key goes to the input.
bool CancelFrontDialog();

}  // namespace Standin
