#pragma once

#include "host/core/ClassInfo.h"
#include "host/core/Coord.h"
#include "host/database/Query.h"

namespace Utility {

enum class BoxContact {
    Overlap = 0,  ///< by more than the tolerance
    Meet = 1,     ///< or lie apart by no more than the tolerance
};

bool BoxesMeet(const VM::Box2& a, const VM::Box2& b, BoxContact contact, double tolerance);

/// Matches the MEP elements whose extent in plan, ports included, meets a box.
class MEPBoundingBoxQuery : public Ledra::Query {
public:
    static const VM::ClassInfo& GetClassInfo();

    explicit MEPBoundingBoxQuery(const VM::Box2& box) : box(box) {}

    bool Matches(const Ledra::ConstRef<Ledra::Object>& object) const override;

private:
    VM::Box2 box;
};

}  // namespace Utility
