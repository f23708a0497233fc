#pragma once

#include "host/dialogs/Tracker.h"

#include <optional>

namespace Routing {

/// What the owner of several tracker bindings sees of the one that the user has changed.
class BaseProperty {
public:
    virtual ~BaseProperty() = default;

    /// How the last value came to be set.
    Trakka::ChangeKind GetChangeKind() const { return changeKind; }

protected:
    Trakka::ChangeKind changeKind = Trakka::ChangeKind::Silent;
};

/// Holds the value of a tracker field, and calls `Owner::OnValueChanged(const BaseProperty&)` when the user
/// commits a new one.
template <class Value, class Owner>
class TProperty : public BaseProperty, public Trakka::IProperty<Value> {
public:
    explicit TProperty(Owner& owner) : owner(owner) {}

    Value GetValue() const override { return value.value_or(Value{}); }

    void SetValue(const Value& newValue, Trakka::ChangeKind kind) override
    {
        using enum Trakka::ChangeKind;
        const bool committed = kind == Typed || kind == Confirmed || kind == Left || kind == Stepped;
        const bool changed = committed && value != newValue;
        changeKind = kind;
        value = newValue;
        if (changed) owner.OnValueChanged(*this);
    }

    /// Shows a value without calling the owner.
    void Show(const Value& newValue) { TProperty::SetValue(newValue, Trakka::ChangeKind::Silent); }

private:
    std::optional<Value> value;
    Owner& owner;
};

}  // namespace Routing
