/*
 * Hands out the host's services as pointers to shared instances kept elsewhere, so the caller gets
 * no ownership and no pointer is null.
 */
#include "standin/interaction/ServiceRoot.h"

#include "standin/coordination/CoordinationServices.h"
#include "standin/coordination/MarkUps.h"
#include "standin/core/Host.h"
#include "standin/elements/Toolbox.h"
#include "standin/interaction/MainServices.h"

namespace Standin {

HostServices* ServiceRoot::GetServices()
{
    return &MainServices::Get();
}

HostLibraryServices* ServiceRoot::GetLibraryServices()
{
    return &Toolbox::Get();
}

HostCoordinationServices* ServiceRoot::GetCoordinationServices()
{
    return &RunState<CoordinationServices>();
}

HostMarkUpServices* ServiceRoot::GetMarkUpServices()
{
    return &RunState<MarkUpServices>();
}

// Any number other than 1 selects the second level: 2 and 0 both give -1.0.
ReferenceLevel ServiceRoot::GetReferenceLevel(int number) const
{
    return number == 1 ? ReferenceLevel{"1st Reference Level", 1.0}
                       : ReferenceLevel{"2nd Reference Level", -1.0};
}

}  // namespace Standin
