#pragma once

namespace VM {

/// The decimal separator that the user types. Stored and exchanged numbers never depend on it.
char GetUserDecimalSeparator();

}  // namespace VM
