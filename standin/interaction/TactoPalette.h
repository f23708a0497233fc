#pragma once

namespace Standin {

/// Deletes the items of the last pick, and then lets the module forget the actions behind them.
void CloseTactoPalette();

}  // namespace Standin
