#pragma once

#include "host/elements/Symb.h"

namespace BexelElem {

/// What a view draws in place of a library-part object that it does not hold itself.
class SymbImage : public Elvo::GeneralElem {
public:
    virtual Ledra::ConstRef<Symb> GetSource() const = 0;
};

}  // namespace BexelElem
