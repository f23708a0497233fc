/*
 * Answers the host's root interface with a fixed version number, two reference levels and pointers
 * to services, and declares no data of its own.
 */
#pragma once

#include "host/services/HostServiceRoot.h"

namespace Standin {

class ServiceRoot final : public HostServiceRoot {
public:
    int GetVersion() const override { return 23; }

    HostServices* GetServices() override;
    HostLibraryServices* GetLibraryServices() override;
    HostCoordinationServices* GetCoordinationServices() override;
    HostMarkUpServices* GetMarkUpServices() override;

    ReferenceLevel GetReferenceLevel(int number) const override;
};

}  // namespace Standin
