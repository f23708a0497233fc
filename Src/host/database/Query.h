#pragma once

#include "host/database/Ref.h"

namespace Ledra {

/// A test that the database puts to its objects.
class Query {
public:
    virtual ~Query() = default;

    virtual bool Matches(const ConstRef<Object>& object) const = 0;
};

}  // namespace Ledra
