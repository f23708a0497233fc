/*
 * Brings back the plain prompt at the first call and whenever both points coincide; other calls
 * leave the message alone.
 */
#include "routing/filters/ResetMessageFilter.h"

#include "geometry/BasicPoint.h"
#include "ui/common/StatusBarPrompt.h"

#include <utility>

namespace Routing {

void ResetMessageFilter::Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point)
{
    if (std::exchange(firstCall, false))
        prompt.ShowMessage();
    else if (previous.IsCoincident(point))
        prompt.UpdateMessage();
}

}  // namespace Routing
