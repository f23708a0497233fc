/*
 * Runs the preferences dialog on `working`, a private copy of the MEP preferences. Invoke fills
 * the copy and the items, lets an observer answer the buttons and the list while the dialog runs,
 * and writes the copy back only after OK. The size tables have dialogs of their own, which change
 * the tables inside the copy, so cancelling here drops even what was confirmed there. Row n of the
 * angle list shows element n - 1 of working.bendAngles, and adding or removing an angle changes
 * both together.
 */
#include "ui/preferences/OptionsDlg.h"

#include "addon/SolvanePreferences.h"
#include "geometry/Tolerance.h"
#include "ui/preferences/AddValueDlg.h"
#include "ui/preferences/PipeSizesDlg.h"
#include "utility/DatabaseContext.h"

#include <algorithm>

namespace UI {

namespace {

constexpr int OptionsLayout = 7000;
constexpr int AddBendAngleLayout = 7001;
// In radians, like the stored angles: 45.004 degrees counts as a listed 45, 45.01 does not.
constexpr double SameAngleTolerance = Kelvra::ToRadians(0.005);

class AddBendAngleDlg : public AddValueDlg {
public:
    explicit AddBendAngleDlg(OptionsDlg& owner)
        : AddValueDlg(AddBendAngleLayout, Panko::NumberFormat::Angle), owner(owner)
    {
    }

private:
    bool Add(double degrees) override { return owner.AddBendAngle(degrees); }

    OptionsDlg& owner;
};

std::string FormatAngle(double radians)
{
    return PankoDoubleToString(Kelvra::ToDegrees(radians), Panko::NumberFormat::Angle);
}

}  // namespace

/// Answers the dialog's own buttons and its list while it runs.
class OptionsDlgObserver : private Panko::ButtonItemObserver, private Panko::ListBoxObserver {
public:
    explicit OptionsDlgObserver(OptionsDlg& owner) : owner(owner)
    {
        for (Panko::Button* button : {&owner.addButton, &owner.removeButton, &owner.ductsButton,
                                      &owner.pipesButton, &owner.cableCarriersButton})
            button->Attach(*this);
        owner.angleList.Attach(*this);
    }

private:
    void ButtonClicked(Panko::Button& source) override
    {
        if (&source == &owner.addButton) AddBendAngleDlg(owner).Invoke();
        if (&source == &owner.removeButton) owner.RemoveBendAngle();
        if (&source == &owner.ductsButton) DuctSizesDlg().Invoke(owner.working.ductSizes);
        if (&source == &owner.pipesButton) PipeSizesDlg().Invoke(owner.working.pipeSizes);
        if (&source == &owner.cableCarriersButton) CableSizesDlg().Invoke(owner.working.cableCarrierSizes);
    }

    void ListBoxSelectionChanged(Panko::SingleSelListBox&) override { owner.removeButton.Enable(); }

    OptionsDlg& owner;
};

OptionsDlg::OptionsDlg() : OKCancelDlgBase(OptionsLayout) {}

bool OptionsDlg::Invoke()
{
    ShowPreferences();
    // Created after the items are filled, so that it answers only what happens from then on.
    OptionsDlgObserver observer(*this);
    if (!OKCancelDlgBase::Invoke()) return false;

    StorePreferences();
    return true;
}

bool OptionsDlg::AddBendAngle(double degrees)
{
    const double angle = Kelvra::ToRadians(degrees);
    std::vector<double>& angles = working.bendAngles;
    const auto isSame = [angle](double listed) {
        return Kelvra::IsEqualWithin(listed, angle, SameAngleTolerance);
    };
    if (std::ranges::any_of(angles, isSame)) return false;

    // The angles run from large to small, so the new one goes before the first smaller one. With
    // 90, 45 and 30 degrees listed, 60 finds 45 at index 1 and becomes row 2; 10 finds none and
    // becomes row 4. The row is worked out before the insertion, which makes `place` invalid.
    const auto place = std::ranges::find_if(angles, [angle](double listed) { return listed < angle; });
    angleList.InsertItem(static_cast<int>(place - angles.begin()) + 1, FormatAngle(angle));
    angles.insert(place, angle);
    return true;
}

void OptionsDlg::RemoveBendAngle()
{
    const int row = angleList.GetSelectedItem();
    // Row 0 means that nothing is selected.
    if (row == 0) return;

    working.bendAngles.erase(working.bendAngles.begin() + (row - 1));
    angleList.DeleteItem(row);
    removeButton.Disable();
}

void OptionsDlg::ShowPreferences()
{
    working = MEPPreferences::Instance();
    // Items count from 1 and the unit's values from 0, so value 2 is item 3; StorePreferences
    // takes the 1 off again.
    unitPopup.SelectItem(static_cast<int>(working.riseDropUnit) + 1);
    ductLimit.SetValue(working.ductSegmentLengthLimit);
    pipeLimit.SetValue(working.pipeSegmentLengthLimit);
    cableCarrierLimit.SetValue(working.cableCarrierSegmentLengthLimit);
    showProjectionLine.SetChecked(working.show3DProjectionLine);

    angleList.DeleteAllItems();
    for (const double angle : working.bendAngles) angleList.AppendItem(FormatAngle(angle));
    removeButton.Disable();
    convertObjects.Enable(Utility::IsFloorPlanDatabase());
}

void OptionsDlg::StorePreferences()
{
    working.riseDropUnit = static_cast<Kelvra::SlopeUnit>(unitPopup.GetSelectedItem() - 1);
    working.ductSegmentLengthLimit = ductLimit.GetValue();
    working.pipeSegmentLengthLimit = pipeLimit.GetValue();
    working.cableCarrierSegmentLengthLimit = cableCarrierLimit.GetValue();
    working.show3DProjectionLine = showProjectionLine.IsChecked();

    MEPPreferences& preferences = MEPPreferences::Instance();
    // Compared before the assignment below, after which the two units would be equal and a change
    // would go unnoticed.
    if (working.riseDropUnit != preferences.riseDropUnit)
        Kelvra::RiseDropUnit::SetCurrentUnit(working.riseDropUnit);
    preferences = working;
    AddOn::SolvanePreferences::Instance().AnnounceReplacement();
}

}  // namespace UI
