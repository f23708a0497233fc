#pragma once

#include "utility/ports/MepPortPair.h"

namespace Routing {

/// A run of new elements, which are deleted with it unless they have been released.
class OwnedRun {
public:
    OwnedRun() = default;
    explicit OwnedRun(const Utility::MepPortPair& ends) : ports(ends) {}
    /// A missing element gives the empty run.
    explicit OwnedRun(const ObjectModel::MEPObjectRef& element);
    OwnedRun(OwnedRun&& other) noexcept : ports(other.Release()) {}
    OwnedRun& operator=(OwnedRun&& other) noexcept;
    ~OwnedRun();

    bool IsEmpty() const { return ports.AreBothMissing(); }
    /// Connects the other run to the end of this one, and takes it over.
    void Append(OwnedRun other) { ports.Connect(other.Release()); }
    Utility::MepPortPair Release();

    Utility::MepPortPair ports;
};

}  // namespace Routing
