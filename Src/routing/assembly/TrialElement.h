#pragma once

#include "objectmodel/MEPObject.h"

#include <utility>

namespace Routing {

/// Owns an element that is made only to be measured or copied, and deletes it. It may be empty.
template <class Object>
class TrialElement {
public:
    TrialElement() = default;
    explicit TrialElement(Ledra::Ref<Object> object) : object(std::move(object)) {}
    TrialElement(const TrialElement&) = delete;
    TrialElement& operator=(const TrialElement&) = delete;
    ~TrialElement() { Reset(); }

    void Reset(Ledra::Ref<Object> replacement = nullptr)
    {
        ObjectModel::MEPObject::DeleteElement(std::exchange(object, std::move(replacement)));
    }

    explicit operator bool() const { return static_cast<bool>(object); }
    const Ledra::Ref<Object>& operator->() const { return object; }
    const Ledra::Ref<Object>& Get() const { return object; }

private:
    Ledra::Ref<Object> object;
};

}  // namespace Routing
