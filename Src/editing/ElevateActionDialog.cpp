/*
 * Gives the rise dialog its starting elevation and the title whose enum value is its index in the
 * string list.
 */
#include "editing/ElevateActionDialog.h"

#include "geometry/services/IndexedStrings.h"

namespace Editing {
namespace {

constexpr int TitleList = 32802;

}  // namespace

ElevateActionDialog::ElevateActionDialog(Title title, double elevation)
{
    dialog.SetTitle(LoadIndexedString(TitleList, title));
    SetElevation(elevation);
}

}  // namespace Editing
