#include "standin/elements/Selection.h"

#include "standin/core/Host.h"

#include <algorithm>

namespace Standin {

using Elvo::GeneralElem;

namespace {

const StageHooks hooks{{Stage::ActionDone, [] { Selection::Get().Prune(); }, -1}};

}  // namespace

Selection& Selection::Get()
{
    return ProjectState<Selection>();
}

Ledra::RefList<GeneralElem> Selection::GetElements() const
{
    std::vector<const Selected*> byRank;
    byRank.reserve(selected.size());
    for (const auto& [number, entry] : selected)
        if (IsInProject(entry.element)) byRank.push_back(&entry);
    std::ranges::sort(byRank, {}, &Selected::rank);

    Ledra::RefList<GeneralElem> elements;
    elements.reserve(byRank.size());
    for (const Selected* entry : byRank) elements.push_back(Ledra::ConstCast(entry->element));
    return elements;
}

Ledra::RefList<GeneralElem> Selection::GetElements(Elvo::ElementType type) const
{
    auto elements = GetElements();
    std::erase_if(elements, [&](const auto& element) { return element->GetElemType() != type; });
    return elements;
}

bool Selection::IsSelected(const Ledra::ConstRef<GeneralElem>& element) const
{
    return IsInProject(element) && selected.contains(element.GetCreationNumber());
}

void Selection::Select(const Ledra::ConstRef<GeneralElem>& element)
{
    if (IsInProject(element))
        selected.try_emplace(element.GetCreationNumber(), Selected{nextRank++, element});
}

bool Selection::DeSelect(const Ledra::ConstRef<GeneralElem>& element)
{
    return selected.erase(element.GetCreationNumber()) > 0;
}

void Selection::Clear()
{
    selected.clear();
}

void Selection::Prune()
{
    for (const auto& object : changes.Take())
        if (!IsInProject(object)) selected.erase(object.GetCreationNumber());
}

}  // namespace Standin
