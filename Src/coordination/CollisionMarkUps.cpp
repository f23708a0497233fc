/*
 * Turns the clashes of a run into mark-up entries and tells the user the outcome.
 * CreateMarkUpEntries first finds or creates the style that the entries carry, then hands all
 * pairs to the host in one call. HasMarkUpAccessRight is meant to be asked before a run, as both
 * entries and a style may have to be created.
 */
#include "coordination/CollisionMarkUps.h"

#include "coordination/ClashList.h"
#include "geometry/services/FactoryDefaultsReader.h"
#include "geometry/services/HostEnvironment.h"
#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/elements/IAttributeSet.h"
#include "host/services/HostServices.h"
#include "ui/common/AlertBuilder.h"

#include <fmt/printf.h>

namespace Coordination {
namespace {

constexpr int EntryNameList = 11001;
constexpr int ResultList = 11003;
constexpr int AccessRightList = 11004;
constexpr int OnlyItem = 1;

// The values are item numbers in ResultList.
enum class ResultText { Title = 1, ShowTools = 2, Counts = 3 };
enum StyleItem { StyleName = 1, PaintedPen = 2, OwnedPen = 3 };

/// A style that every project has.
constexpr std::int16_t FallbackStyle = 2;

std::int16_t GetOrCreateMarkUpStyle()
{
    const Utility::FactoryDefaultsReader defaults(Utility::FactoryList::CollisionStyle);
    const std::string name = defaults.ReadString(StyleName);
    const std::optional<std::int16_t> paintedPen = defaults.ReadShort(PaintedPen);
    const std::optional<std::int16_t> ownedPen = defaults.ReadShort(OwnedPen);
    // Both pens are needed to build the style, so if either is missing the search by name is not
    // even tried.
    if (!paintedPen || !ownedPen) return FallbackStyle;

    Atrix::IAttributeSet& attributes = Atrix::GetCurrentAttributeSet();
    std::int16_t index = FallbackStyle;
    // Only a definite "not found" leads to a new style. Otherwise index is what the search wrote,
    // or still the fallback if it wrote nothing.
    if (attributes.Search(BexelAttr::idMarkupStyle, name, index) != Atrix::ErrAttributeNotFound) return index;

    const auto style = Ledra::New<BexelAttr::MarkupStyle>();
    style->SetName(name);
    style->SetPaintedPen(*paintedPen);
    style->SetOwnedPen(*ownedPen);
    style->SetFlag(BexelAttr::Attribute::Unshared, Kelvra::IsSharedProject());
    // The index is read only after the style was added; a style that could not be added is deleted
    // here.
    if (attributes.Add(style) == NoError) return style->GetIndex();
    Ledra::Delete(style);
    return FallbackStyle;
}

}  // namespace

bool HasMarkUpAccessRight()
{
    const HostServices& services = HostApi::Services();
    return services.HasAccessRight(AccessRight::CreateMarkUps) &&
           services.HasAccessRight(AccessRight::CreateMarkUpStyles);
}

void ShowMissingAccessRight()
{
    UI::ShowWarningMessage(LoadIndexedString(AccessRightList, OnlyItem));
}

std::size_t CreateMarkUpEntries(const ClashList& clashes, UndoableCommand& command)
{
    const std::int16_t style = GetOrCreateMarkUpStyle();
    return HostApi::MarkUpServices().CreateEntries(
        clashes.GetPairs(), LoadIndexedString(EntryNameList, OnlyItem), style, command);
}

void ShowCollisionResult(std::size_t clashCount, std::size_t entryCount)
{
    // The tools are offered unless they are both open and shown. With 3 clashes and tools that are
    // open but hidden, the button is renamed and pressing it shows them; with 0 clashes it stays a
    // plain OK that does nothing more.
    HostMarkUpServices& markUps = HostApi::MarkUpServices();
    const bool offerTools =
        clashCount > 0 && !(markUps.AreMarkUpToolsOpen() && markUps.AreMarkUpToolsShown());

    UI::AlertBuilder alert(UI::AlertButtons::OK);
    alert.SetTitle(LoadIndexedString(ResultList, ResultText::Title));
    alert.SetMessageText(
        fmt::sprintf(LoadIndexedString(ResultList, ResultText::Counts), clashCount, entryCount));
    if (offerTools)
        alert.SetButtonText(UI::AlertButton::OK, LoadIndexedString(ResultList, ResultText::ShowTools));
    if (alert.ShowInformation() != UI::AlertButton::OK || !offerTools) return;

    if (markUps.AreMarkUpToolsOpen())
        markUps.ShowMarkUpTools();
    else
        markUps.OpenMarkUpTools();
}

}  // namespace Coordination
