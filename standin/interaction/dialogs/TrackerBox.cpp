/*
 * Provides the tracker fields that show and move the cursor as distance, angle and coordinates.
 * Each field owns a CursorProperty that stores no value: reading computes it from the active
 * tracker's cursor, and writing moves that cursor to a point with the wanted measure. A change in
 * one field therefore shows in the others at their next reading.
 */
#include "host/dialogs/Tracker.h"
#include "standin/core/Vector.h"
#include "standin/interaction/dialogs/ActiveTracker.h"

#include <cmath>
#include <numbers>

namespace Trakka {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr const char* DistanceLabel = "Distance:";
constexpr const char* AngleLabel = "Angle:";

enum class Measure { Distance, Angle, X, Y, Z };

/// One measure of the cursor. Distance and angle count from the origin; coordinates are the project's.
class CursorProperty : public IDoubleProperty {
public:
    CursorProperty(Measure measure, const VM::Coord3& origin, double zeroAngle)
        : measure(measure), origin(origin), zeroAngle(zeroAngle)
    {
    }

    double GetValue() const override
    {
        const VM::Coord3 cursor = GetCursor();
        switch (measure) {
        case Measure::Distance: return Standin::Length(cursor - origin);
        case Measure::Angle:
            // With the zero direction along Y, a cursor straight to the left of the origin reads
            // 180 - 90 = 90 degrees.
            return (std::atan2(cursor.y - origin.y, cursor.x - origin.x) - zeroAngle) / RadiansPerDegree;
        case Measure::X: return cursor.x;
        case Measure::Y: return cursor.y;
        case Measure::Z: break;
        }
        return cursor.z;
    }

    void SetValue(const double& value, ChangeKind) override
    {
        // Without an active tracker there is no cursor to move and the value is dropped.
        if (const auto* active = Standin::ActiveTracker::Current())
            active->GetCursor().moveTo(GetPointFor(value));
    }

private:
    VM::Coord3 GetCursor() const
    {
        const auto* active = Standin::ActiveTracker::Current();
        // With no active tracker the origin stands for the cursor, so the distance reads 0 and the
        // coordinates are those of the origin.
        return active ? active->GetCursor().get() : origin;
    }

    VM::Coord3 GetPointFor(double value) const
    {
        const VM::Coord3 cursor = GetCursor();
        const VM::Coord3 offset = cursor - origin;
        switch (measure) {
        case Measure::Distance:
            // A cursor on the origin gives no direction to scale, so the point is set off along
            // the zero direction. Otherwise the direction is kept: from offset (3, 4, 0), a
            // distance of 10 leads to (6, 8, 0).
            if (offset == VM::Coord3{}) return GetPolarPoint(value, zeroAngle, origin.z);
            return origin + value * Standin::Unit(offset);
        // The radius is measured in plan and the height is kept, so only the bearing changes:
        // offset (2, 0) with a zero angle of 0 and a value of 90 becomes (0, 2).
        case Measure::Angle:
            return GetPolarPoint(std::hypot(offset.x, offset.y), zeroAngle + value * RadiansPerDegree,
                                 cursor.z);
        case Measure::X: return {value, cursor.y, cursor.z};
        case Measure::Y: return {cursor.x, value, cursor.z};
        case Measure::Z: break;
        }
        return {cursor.x, cursor.y, value};
    }

    VM::Coord3 GetPolarPoint(double radius, double angle, double z) const
    {
        return {origin.x + radius * std::cos(angle), origin.y + radius * std::sin(angle), z};
    }

    Measure measure;
    VM::Coord3 origin;
    double zeroAngle;
};

template <class Item>
class CursorItem : public Item {
public:
    CursorItem(const char* label, CursorProperty measure) : measure(measure)
    {
        this->SetText(label);
        // The base gets a pointer to the member, not to the parameter of the same name, which ends
        // with the constructor. The pointer is into this very object, so a copied or moved item
        // would still refer to the old one's property.
        this->SetProperty(&this->measure);
    }

private:
    CursorProperty measure;
};

class CursorTrackerBox : public TrackerBox {
public:
    CursorTrackerBox(const VM::Coord3& origin, double zeroAngle)
        : distance(DistanceLabel, {Measure::Distance, origin, zeroAngle}),
          angle(AngleLabel, {Measure::Angle, origin, zeroAngle}),
          x("X:", {Measure::X, origin, zeroAngle}),
          y("Y:", {Measure::Y, origin, zeroAngle}),
          z("Z:", {Measure::Z, origin, zeroAngle})
    {
    }

    Tracker& GetTracker() override { return tracker; }
    TrackerItemBase& GetDistanceItem() override { return distance; }
    TrackerItemBase& GetAngleItem() override { return angle; }
    TrackerItemBase& GetXItem() override { return x; }
    TrackerItemBase& GetYItem() override { return y; }
    TrackerItemBase& GetZItem() override { return z; }

private:
    // The box fills in labels and properties but adds no item to the tracker; whoever creates or
    // uses the box decides which fields appear.
    Tracker tracker;
    CursorItem<LengthTrackerItem> distance;
    CursorItem<AngleTrackerItem> angle;
    CursorItem<LengthTrackerItem> x;
    CursorItem<LengthTrackerItem> y;
    CursorItem<LengthTrackerItem> z;
};

}  // namespace

std::unique_ptr<TrackerBox> CreateTrackerBox(const VM::Coord3& origin, const VM::Coord2& direction)
{
    // A zero vector has no direction, so angles then count from the X axis; (0, 1) makes them
    // count from pi / 2.
    const double zeroAngle = direction == VM::Coord2{} ? 0.0 : std::atan2(direction.y, direction.x);
    return std::make_unique<CursorTrackerBox>(origin, zeroAngle);
}

std::unique_ptr<TrackerBox> CreateElevationTrackerBox(const VM::Coord3& origin)
{
    std::unique_ptr<TrackerBox> box = CreateTrackerBox(origin, {});
    box->GetZItem().SetText("Elevation (Z):");
    // Only Z joins the tracker here. The other items can still be reached through the box.
    box->GetTracker().AddItem(box->GetZItem());
    return box;
}

void PrepareDistanceItem(LengthTrackerItem& item)
{
    item.SetText(DistanceLabel);
}
void PrepareAngleItem(AngleTrackerItem& item)
{
    item.SetText(AngleLabel);
}

}  // namespace Trakka
