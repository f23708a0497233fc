#include "ui/common/TrackerItemSet.h"

#include "geometry/HostCoords.h"

namespace UI {

void TrackerItemSet::AddItem(std::unique_ptr<Utility::GeneralItemWrapper> wrapper)
{
    wrappers.push_back(std::move(wrapper));
}

Trakka::LengthTrackerItem& TrackerItemSet::AddLengthItem(Trakka::IDoubleProperty& property)
{
    auto owned = std::make_unique<Trakka::LengthTrackerItem>();
    Trakka::LengthTrackerItem& item = *owned;
    item.SetProperty(&property);
    AddItem(std::make_unique<Utility::CustomItemWrapper>(std::move(owned)));
    return item;
}

Trakka::Tracker& TrackerItemSet::CreateTracker(const Kelvra::BasicPoint& position,
                                               const Kelvra::Vector3& direction)
{
    box = Trakka::CreateTrackerBox(Kelvra::ToCoord(position), {direction.x, direction.y});
    Trakka::Tracker& tracker = box->GetTracker();
    for (const auto& wrapper : wrappers) tracker.AddItem(wrapper->GetItem(*box));
    return tracker;
}

}  // namespace UI
