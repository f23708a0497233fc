/*
 * Converts a point and a normal to host coordinates and hands them to the input service; without a
 * service, setting answers false and clearing does nothing.
 */
#include "utility/input/HostInputPlane.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/InputService.h"

namespace Utility {

bool SetHostInputPlane(const Kelvra::BasicPoint& point, const Kelvra::Vector3& normal)
{
    InputService* service = HostApi::GetInputService();
    return service && service->SetInputPlane(ToCoord(point), ToCoord(normal));
}

void ClearHostInputPlane()
{
    if (InputService* service = HostApi::GetInputService()) service->DropInputPlane();
}

}  // namespace Utility
