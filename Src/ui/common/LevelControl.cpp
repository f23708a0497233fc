/*
 * Lets an elevation be shown and entered relative to a level chosen in a popup. Only the absolute
 * elevation is stored; the relative value is worked out from the current reference level at each
 * call, so it follows a change of story or level by itself. A choice in the popup goes through the
 * same selection method as a call from code, which updates popup and label before the observers
 * are told.
 */
#include "ui/common/LevelControl.h"

#include "host/HostApi.h"
#include "host/core/Resources.h"
#include "host/services/HostServiceRoot.h"
#include "utility/CurrentStoryInfo.h"

#include <utility>

namespace Utility {

namespace {

constexpr int LevelTextList = 6017;

enum class LevelText { ProjectZero = 1, CurrentStory = 2, PreviousSegment = 3, To = 4 };

// Popup items count from 1 and the references from 0, so CurrentStory, 1, is item 2. The order in
// which the popup is filled must match the enum.
constexpr int ToPopupItem(LevelReference reference)
{
    return static_cast<int>(reference) + 1;
}

constexpr int PreviousSegmentItem = ToPopupItem(LevelReference::PreviousSegment);

ReferenceLevel GetHostLevel(int number)
{
    const HostServiceRoot* root = HostApi::GetServiceRoot();
    // Without a service root the level is a default one, so callers need no null check.
    return root ? root->GetReferenceLevel(number) : ReferenceLevel{};
}

}  // namespace

LevelControl::LevelControl(Widra::PopupControl& popup, Panko::LeftText& label, double absoluteElevation,
                           LevelReference reference)
    : popup(popup), label(label), absoluteElevation(absoluteElevation), reference(reference)
{
    // The label takes its text from a popup item, so the popup must be filled first.
    FillPopup();
    UpdateLabel();
    popup.Attach(*this);
}

void LevelControl::SelectReference(LevelReference newReference)
{
    reference = newReference;
    popup.SelectItem(ToPopupItem(reference));
    UpdateLabel();
    Notify(*this);
}

void LevelControl::UpdateLabel()
{
    label.SetText(RSGetIndString(LevelTextList, LevelText::To) + popup.GetItemText(ToPopupItem(reference)));
}

double LevelControl::GetRelativeValue() const
{
    // With an absolute elevation of 5.0 and a story at 3.0 this gives 2.0; setting 2.0 relative to
    // that story stores 5.0 again.
    return absoluteElevation - GetReferenceLevel();
}

LevelReference LevelControl::SetRelativeValue(double elevation)
{
    absoluteElevation = GetReferenceLevel() + elevation;
    return reference;
}

void LevelControl::SetPreviousSegmentLevel(double level)
{
    previousSegmentLevel = level;
    popup.EnableItem(PreviousSegmentItem, true);
}

void LevelControl::DisablePreviousSegmentReference()
{
    // The remembered reference is used once and then cleared. Observers are notified through the
    // selection, before the item is disabled.
    if (reference == LevelReference::PreviousSegment && previousReference)
        SelectReference(*std::exchange(previousReference, std::nullopt));
    popup.EnableItem(PreviousSegmentItem, false);
}

void LevelControl::OnSettingsChanged()
{
    FillPopup();
    UpdateLabel();
    Notify(*this);
}

void LevelControl::OnHostEvent100000()
{
    Notify(*this);
}

void LevelControl::UserControlChanged(Panko::UserControl&)
{
    const auto chosen = static_cast<LevelReference>(popup.GetSelectedItem() - 1);
    // Choosing the previous segment again must not overwrite the remembered reference with itself.
    if (chosen == LevelReference::PreviousSegment && reference != chosen) previousReference = reference;
    SelectReference(chosen);
}

void LevelControl::FillPopup()
{
    // Deleting the items loses the enabled state, so it is read first and put back on the new
    // item.
    const bool hasPreviousSegment = popup.IsItemEnabled(PreviousSegmentItem);
    popup.DeleteAllItems();
    popup.AppendItem(RSGetIndString(LevelTextList, LevelText::ProjectZero));
    popup.AppendItem(RSGetIndString(LevelTextList, LevelText::CurrentStory));
    popup.AppendItem(GetHostLevel(1).name);
    popup.AppendItem(GetHostLevel(2).name);
    popup.AppendItem(RSGetIndString(LevelTextList, LevelText::PreviousSegment));
    popup.EnableItem(PreviousSegmentItem, hasPreviousSegment);
    popup.SelectItem(ToPopupItem(reference));
}

double LevelControl::GetReferenceLevel() const
{
    switch (reference) {
    case LevelReference::ProjectZero: break;
    case LevelReference::CurrentStory: return CurrentStoryInfo().GetLevel();
    case LevelReference::FirstReferenceLevel: return GetHostLevel(1).level;
    case LevelReference::SecondReferenceLevel: return GetHostLevel(2).level;
    case LevelReference::PreviousSegment: return previousSegmentLevel;
    }
    return 0.0;
}

}  // namespace Utility
