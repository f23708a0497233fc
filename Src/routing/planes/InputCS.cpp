/*
 * Holds the frame and plane mode at the current node, the last accepted transformation and a
 * history for stepping back. UpdateTransformation builds its plane from the stored mode and frame,
 * so set both first.
 */
#include "routing/planes/InputCS.h"

#include "routing/CurrentRoutingData.h"

namespace Routing {

const Kelvra::Transformation* InputCS::GetTransformation() const
{
    return transformation ? &*transformation : nullptr;
}

void InputCS::SetFrame(const InputFrame& newFrame)
{
    frame = {newFrame.origin, newFrame.axis1.Normalized(), newFrame.axis2.Normalized()};
}

bool InputCS::UpdateTransformation()
{
    const InputPlane plane(planeMode, frame);
    if (!plane.Apply()) return false;

    transformation = plane.GetTransformation();
    return true;
}

void InputCS::PushHistory()
{
    history.push_back({CurrentRoutingData::Instance().GetAlignment(), frame});
}

void InputCS::PopHistory()
{
    if (!history.empty()) history.pop_back();
}

InputCS::History InputCS::GetPreviousEntry() const
{
    // The last entry is skipped: after pushing A and then B, this gives A.
    return history.size() < 2 ? History{} : history[history.size() - 2];
}

}  // namespace Routing
