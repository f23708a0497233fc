/*
 * Checks that text typed into the tracker's fields reaches the right place: a module's item passes
 * it to its property, the host's distance and angle items move the cursor, and an item with a menu
 * runs the command of that name. The fixture owns the cursor, which the active tracker reads and
 * writes through two callbacks. A last test, which needs no scenario, covers the order of items
 * and their removal.
 */
#include "host/dialogs/Commands.h"
#include "standin/interaction/dialogs/ActiveTracker.h"
#include "tests/support/Scenario.h"
#include "ui/common/TrackerItemSet.h"

namespace {

using namespace Trakka;
using testing::ElementsAre;
using testing::HasSubstr;

class TrackerFields : public Testing::Scenario {
protected:
    // Both callbacks refer to the fixture's own cursor, so the tracker they are given to must not
    // outlive the fixture.
    Standin::ActiveTracker::Cursor MakeCursor()
    {
        return {[this] { return cursor; }, [this](const VM::Coord3& point) { cursor = point; }};
    }

    VM::Coord3 cursor;
};

// Keeps the last value and the kind of change that came with it, so a test can tell typed input
// from a silent update.
struct RecordingProperty : IDoubleProperty {
    double GetValue() const override { return value; }
    void SetValue(const double& newValue, ChangeKind newKind) override
    {
        value = newValue;
        kind = newKind;
    }

    double value = 0.0;
    ChangeKind kind = ChangeKind::Silent;
};

TEST_F(TrackerFields, TypingReachesTheModulesItemsAndTheHostsOwnMoveTheCursor)
{
    // The item keeps a pointer to this property, so it is declared before the item set and
    // destroyed after it.
    RecordingProperty elevation;
    auto item = std::make_unique<LengthTrackerItem>();
    item->SetText("Elevation to current story:");
    item->SetProperty(&elevation);
    UI::TrackerItemSet items;
    items.AddItem(Utility::HXItemWrapper<Utility::DeliverDistanceItem>::Create());
    items.AddItem(std::make_unique<Utility::CustomItemWrapper>(std::move(item)));
    items.AddItem(Utility::HXItemWrapper<Utility::DeliverAngleItem>::Create());
    cursor = {2.0, 1.0, 3.0};
    const Standin::ActiveTracker shown(&items.CreateTracker({1.0, 1.0, 3.0}, {0.0, 1.0, 0.0}), MakeCursor());

    Run("type Elevation 2.5\ntype Length 4\ntype Angle 90");
    EXPECT_EQ(elevation.value, 2.5);
    EXPECT_EQ(elevation.kind, ChangeKind::Typed);
    // The distance is measured from the origin (1, 1, 3) and the angle from the direction (0, 1,
    // 0). Length 4 at 90 degrees therefore ends at (1 - 4, 1, 3) = (-3, 1, 3). The typed elevation
    // of 2.5 went to the property, so the cursor's height is still exactly 3.0.
    EXPECT_THAT((std::vector{cursor.x, cursor.y, cursor.z}),
                ElementsAre(Testing::Near(-3.0), Testing::Near(1.0), 3.0));
    // A name that fits no field is answered with the labels there are. The host's distance field
    // also answered to Length above, though its label reads Distance.
    EXPECT_THAT(RunFailing("type Slope 1"),
                HasSubstr(R"("Distance:", "Elevation to current story:" or "Angle:")"));
}

TEST_F(TrackerFields, AFieldWithAMenuTakesTheNameOfACommand)
{
    struct MenuItem : StringTrackerItem {
        std::optional<ExtraIcon> GetExtraIcon() const override { return ExtraIcon{272, 14, 15}; }
        std::optional<Panko::Rect> GetActiveRectFromPoint(Panko::Point, int) const override
        {
            return Panko::Rect{};
        }
        void ExtraIconClicked() override
        {
            chosen = Panko::ShowContextMenu(Panko::ReadCommandResource(1100));
        }
        std::optional<Panko::Command> chosen;
    } method;
    method.SetText("Construction method:");
    // The field itself is disabled, so neither typing nor choosing can edit its text; both must go
    // through the menu behind its icon.
    method.Disable();
    Tracker tracker;
    tracker.AddItem(method);
    const Standin::ActiveTracker shown(&tracker, MakeCursor());

    Run(R"(type "Construction method" "Vertical Rise")");
    EXPECT_EQ(method.chosen, 1106);
    Run(R"(choose "Construction method" "Width Plane")");
    EXPECT_EQ(method.chosen, 1103);
    // The field can also be addressed by number, and an unknown command is answered with the names
    // the menu offers.
    EXPECT_THAT(RunFailing("type 1 Freehand"), HasSubstr("\"Constant Elevation\""));
}

TEST(TrackerOrder, AnItemMovesDirectlyAfterAnotherAndLeavesWhenDestroyed)
{
    Tracker tracker;
    LengthTrackerItem length;
    LengthTrackerItem elevation;
    tracker.AddItem(length);
    tracker.AddItem(elevation);
    {
        AngleTrackerItem angle;
        tracker.AddItem(angle);
        // Despite its name this does not exchange the two: it puts the first item directly behind
        // the second. From length, elevation, angle it makes length, angle, elevation, while an
        // exchange would have put angle first.
        tracker.SwapItems(angle, length);
        EXPECT_THAT(tracker.GetItems(), ElementsAre(&length, &angle, &elevation));

        angle.BeginInput();
        // Input moves on in the new order, so elevation follows angle.
        tracker.SetNextActivableItem();
        EXPECT_TRUE(elevation.IsInInput());
    }
    // The angle item went out of scope and took itself off the tracker, which would otherwise
    // still hold a pointer to it.
    EXPECT_THAT(tracker.GetItems(), ElementsAre(&length, &elevation));
}

}  // namespace
