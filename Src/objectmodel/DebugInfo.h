#pragma once

#include "host/database/Ref.h"

#include <string>

namespace BexelElem {
class Symb;
}

namespace ObjectModel {

/// Lists the database objects behind an element, for developers. Level 1 names them, level 2 adds their ids
/// and level 3 the parameters; any other level gives an empty text.
std::string DumpSymbolDebugInfo(int detailLevel, const Ledra::ConstRef<BexelElem::Symb>& symbol);

}  // namespace ObjectModel
