#pragma once

#include "host/core/Containers.h"

/// The host's one progress window, for work that runs on the user-interface thread.
namespace Panko::ProgressWindow {

void Open(const VM::UniString& title, int phaseCount);
void BeginPhase(const VM::UniString& text, int maximum);
void Advance(int count);
void Close();

/// Lets the host handle pending events. True once the user has pressed Stop, until `TTClearCanceled`.
bool IsCanceled();

}  // namespace Panko::ProgressWindow

namespace VMUtils {

/// Forgets that the user pressed Stop.
void TTClearCanceled();

}  // namespace VMUtils
