#pragma once

namespace Standin {

class Transcript;

/// Lists the items of the open tacto palette as the host shows them, with their tooltips. False when it is
/// closed.
bool ShowTactoPalette(Transcript& transcript);

/// Deletes the items of the last pick, and then lets the module forget the actions behind them.
void CloseTactoPalette();

}  // namespace Standin
