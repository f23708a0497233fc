/*
 * Links the distance field to the slide in both directions: Update shows the offset achieved, and
 * OnValueChanged moves the input position to the distance in the field.
 */
#include "editing/offset/MoveInlineActionTracker.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"

namespace Editing {

MoveInlineActionTracker::MoveInlineActionTracker(const Kelvra::BasicPoint& basePoint,
                                                 const Kelvra::Vector3& slideDirection)
    : basePoint(basePoint), signedDirection(slideDirection)
{
    distance.Show(0.0);
    Trakka::PrepareDistanceItem(items.AddLengthItem(distance));
    tracker = &items.CreateTracker(basePoint, {});
}

void MoveInlineActionTracker::Update(const Kelvra::Vector3& achievedMove)
{
    // With direction (1, 0, 0), a move of (-2, 0, 0) flips the direction and shows 2, so a typed 3
    // then leads to (-3, 0, 0) from the base point. A zero move keeps the direction.
    if (Kelvra::IsNegativeWithin(achievedMove.Dot(signedDirection))) signedDirection = -signedDirection;
    distance.Show(std::abs(achievedMove.Dot(signedDirection)));
    tracker->Refresh();
}

void MoveInlineActionTracker::OnValueChanged(const Routing::BaseProperty&)
{
    HostApi::Services().MoveInputPosition(Kelvra::ToCoord(basePoint + signedDirection * distance.GetValue()));
}

}  // namespace Editing
