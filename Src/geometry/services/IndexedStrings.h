#pragma once

#include "host/core/Resources.h"

#include <string>

/// An item of one of the module's string lists, by its number from 1 or by an enumerator; empty when missing.
template <class Item>
std::string LoadIndexedString(int list, Item item)
{
    return RSGetIndString(list, static_cast<int>(item));
}
