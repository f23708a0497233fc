/*
 * Carries one custom-part request from the selection to the written library part. Listing the
 * kinds stores the markers, choosing a kind stores the rule type and deselects those markers, and
 * writing uses both, so the steps share one instance and depend on their order. The part is
 * changed by the LumoCreator rule of the chosen type, fed with globals taken from the markers.
 */
#include "customcontent/CustomContentCreator.h"

#include "customcontent/LumoCreator.h"
#include "customcontent/LumoCreatorGlobals.h"
#include "host/elements/SelElemTable.h"
#include "host/elements/Symb.h"
#include "host/library/SymbolFile.h"
#include "utility/library/BaseLibraryPartIds.h"

#include <algorithm>

namespace CustomContent {

CustomContentCreator& CustomContentCreator::Instance()
{
    static CustomContentCreator creator;
    return creator;
}

std::vector<TargetKind> CustomContentCreator::ListTargetKinds(Elvo::SelElemTable& selection)
{
    if (!Utility::AreBaseLibraryPartIdsKnown()) return {};

    markers.CollectSelection(selection);
    const PortArrangement ports{markers.GetDomain(), markers.GetElements().size(),
                                markers.HasTwoPortsInLine()};
    std::vector<TargetKind> kinds;
    // An id's place in the list is its rule type. The size is read before the new entry goes in,
    // so the first id is tested as type 0 and the third as type 2. SelectTargetKind relies on the
    // same order.
    for (const VM::UnID& basePart : Utility::CustomKindBasePartIds())
        kinds.push_back({basePart, ports.Suits(static_cast<RuleType>(kinds.size()))});
    return kinds;
}

ErrorCode CustomContentCreator::SelectTargetKind(Elvo::SelElemTable& selection, const VM::UnID& kind)
{
    const auto baseParts = Utility::CustomKindBasePartIds();
    const auto chosen = std::ranges::find(baseParts, kind.main, &VM::UnID::main);
    ruleType = chosen == baseParts.end() ? RuleType::None : static_cast<RuleType>(chosen - baseParts.begin());
    return ruleType == RuleType::None ? ErrBadData : Prepare(selection);
}

ErrorCode CustomContentCreator::Prepare(Elvo::SelElemTable& selection) const
{
    ErrorCode result = NoError;
    // A failed deselection is remembered, but the remaining markers are still tried.
    for (const auto& marker : markers.GetElements())
        if (!selection.DeSelect(marker)) result = ErrBadData;
    return result;
}

ErrorCode CustomContentCreator::WriteLibraryPart(Partfil::SymbolFile& file, const Kelvra::BasicPoint& origin)
{
    if (file.GetStatus() != NoError) return ErrBadData;

    // The rule's 2D script projects the model, in place of the host's drawing.
    const ErrorCode removal = file.RemoveSection(Partfil::Section::Drawing2D);
    if (removal != NoError && removal != Partfil::ErrSectionNotFound) return ErrBadData;

    LumoCreatorGlobals globals;
    std::vector<Kelvra::BasicPoint> points;
    if (markers.FillGlobals(globals, origin, points) != NoError) return ErrBadData;
    // Has to follow FillGlobals, which fills `points`.
    const double level = GetPartLevel(ruleType, points);
    globals.SetDouble(Global::TopLevel, 0, level);
    globals.SetDouble(Global::BottomLevel, 0, level);

    const ErrorCode error = LumoCreator::Instance().Apply(file, RuleGroup::CustomContent, ruleType, globals);
    return error == NoError ? NoError : ErrBadData;
}

}  // namespace CustomContent
