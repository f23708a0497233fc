#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/Vector3.h"
#include "host/dialogs/Tracker.h"

#include <memory>
#include <vector>

namespace Utility {

/// Stands for a tracker item before the tracker exists.
class GeneralItemWrapper {
public:
    virtual ~GeneralItemWrapper() = default;

    virtual Trakka::TrackerItemBase& GetItem(Trakka::TrackerBox& box) = 0;
};

constexpr auto DeliverDistanceItem = &Trakka::TrackerBox::GetDistanceItem;
constexpr auto DeliverAngleItem = &Trakka::TrackerBox::GetAngleItem;

/// One of the host's own items.
template <auto Deliver>
class HXItemWrapper : public GeneralItemWrapper {
public:
    static std::unique_ptr<GeneralItemWrapper> Create() { return std::make_unique<HXItemWrapper>(); }

    Trakka::TrackerItemBase& GetItem(Trakka::TrackerBox& box) override { return (box.*Deliver)(); }
};

/// Owns an item that the module made.
class CustomItemWrapper : public GeneralItemWrapper {
public:
    explicit CustomItemWrapper(std::unique_ptr<Trakka::TrackerItemBase> item) : item(std::move(item)) {}

    Trakka::TrackerItemBase& GetItem(Trakka::TrackerBox&) override { return *item; }

private:
    std::unique_ptr<Trakka::TrackerItemBase> item;
};

}  // namespace Utility

namespace UI {

/// The items that a tool wants in its tracker and, once it is created, that tracker.
class TrackerItemSet {
public:
    void AddItem(std::unique_ptr<Utility::GeneralItemWrapper> wrapper);
    /// Adds an item of the module's own, without a label. The property must outlive the set.
    Trakka::LengthTrackerItem& AddLengthItem(Trakka::IDoubleProperty& property);

    /// Replaces the set's tracker by one that holds the items in the order of adding. Only the plan
    /// components of the direction count.
    Trakka::Tracker& CreateTracker(const Kelvra::BasicPoint& position, const Kelvra::Vector3& direction);

private:
    std::unique_ptr<Trakka::TrackerBox> box;
    std::vector<std::unique_ptr<Utility::GeneralItemWrapper>> wrappers;
};

}  // namespace UI
