#pragma once

#include "host/core/Containers.h"

class HostCoordinationServices;
class HostLibraryServices;
class HostMarkUpServices;
class HostServices;

/// A named elevation of the project, beside the stories.
struct ReferenceLevel {
    VM::UniString name;
    double level = 0.0;
};

/// Hands out the host's service objects, which the host owns.
class HostServiceRoot {
public:
    virtual ~HostServiceRoot() = default;

    virtual int GetVersion() const = 0;

    virtual HostServices* GetServices() = 0;
    virtual HostLibraryServices* GetLibraryServices() = 0;
    virtual HostCoordinationServices* GetCoordinationServices() = 0;
    virtual HostMarkUpServices* GetMarkUpServices() = 0;

    /// `number` is 1 or 2.
    virtual ReferenceLevel GetReferenceLevel(int number) const = 0;
};
