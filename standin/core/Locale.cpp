/*
 * Gives a comma when the DecimalComma setting is true, otherwise a point, even with no run open.
 */
#include "host/core/Locale.h"

#include "host/core/Settings.h"

char VM::GetUserDecimalSeparator()
{
    const VMPref::RootKey* root = VMPref::OpenRootKey();
    return root != nullptr && root->GetBool("Conveyra", "DecimalComma").value_or(false) ? ',' : '.';
}
