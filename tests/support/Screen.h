#pragma once

#include "standin/interaction/dialogs/ItemState.h"

#include <string>
#include <string_view>
#include <vector>

/// What the user sees in the dialogs, the palette and the tracker at this moment.
namespace Testing::Screen {

/// The item of that number in the front dialog, or else in the palette. Throws when there is none.
const Panko::ItemState& Item(int number);
/// The item or row of that label in the front window.
const Panko::ItemState& Item(std::string_view label);
/// The labels of the front window's items or rows.
std::vector<std::string> Labels();
std::vector<int> DisabledItems();
std::vector<std::string> Entries(const Panko::ItemState& item);
std::string SelectedEntry(const Panko::ItemState& item);
bool IsAnyWindowShown();

std::vector<std::string> TrackerLabels();
/// The field is named by the first words of its label.
double TrackerNumber(std::string_view field);
std::string TrackerText(std::string_view field);
/// The label of the field that has the keyboard; empty when none has.
std::string TrackerFocus();

}  // namespace Testing::Screen
