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
    Ledra::RefList<GeneralElem> elements;
    elements.reserve(byRank.size());
    for (const auto& [rank, element] : byRank)
        if (IsInProject(element)) elements.push_back(Ledra::ConstCast(element));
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
    return IsInProject(element) && ranks.contains(element.GetCreationNumber());
}

void Selection::Select(const Ledra::ConstRef<GeneralElem>& element)
{
    if (!IsInProject(element) || !ranks.try_emplace(element.GetCreationNumber(), nextRank).second) return;
    byRank.emplace_hint(byRank.end(), nextRank++, element);
}

bool Selection::DeSelect(const Ledra::ConstRef<GeneralElem>& element)
{
    return Forget(element.GetCreationNumber());
}

void Selection::Clear()
{
    // Assigning, not clearing, so that a selection that once was large costs nothing more to empty.
    ranks = {};
    byRank.clear();
}

void Selection::Prune()
{
    for (const auto& object : changes.Take())
        if (!IsInProject(object)) Forget(object.GetCreationNumber());
}

bool Selection::Forget(std::uint64_t creationNumber)
{
    const auto rank = ranks.find(creationNumber);
    if (rank == ranks.end()) return false;
    byRank.erase(rank->second);
    ranks.erase(rank);
    return true;
}

}  // namespace Standin
