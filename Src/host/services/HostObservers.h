#pragma once

#include "host/core/Containers.h"

#include <cstdint>

namespace BexelAttr {
enum class AttributeType : std::int32_t;
}

/// Hears of attributes that were changed, created or deleted.
class AttributeEventObserver {
public:
    virtual ~AttributeEventObserver() = default;

    virtual void OnAttributeEvent(BexelAttr::AttributeType type, const VM::Array<std::int16_t>& indices) = 0;
};

/// Hears of the shortcuts by which the user jumps into a field of the routing tracker.
class MEPCommandEventObserver {
public:
    virtual ~MEPCommandEventObserver() = default;

    virtual void OnElevationCommand() = 0;
    virtual void OnSlopeCommand() = 0;
    virtual void OnLengthCommand() = 0;
    virtual void OnAngleCommand() = 0;
};
