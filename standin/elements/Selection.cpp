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
    std::map<std::uint64_t, Ledra::Ref<GeneralElem>> byRank;
    for (const auto& [element, rank] : ranks)
        if (IsInProject(element)) byRank.emplace(rank, Ledra::ConstCast(element));

    Ledra::RefList<GeneralElem> elements;
    for (const auto& [rank, element] : byRank) elements.push_back(element);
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
    return IsInProject(element) && ranks.contains(element);
}

void Selection::Select(const Ledra::ConstRef<GeneralElem>& element)
{
    if (IsInProject(element)) ranks.try_emplace(element, nextRank++);
}

bool Selection::DeSelect(const Ledra::ConstRef<GeneralElem>& element)
{
    return ranks.erase(element) > 0;
}

void Selection::Clear()
{
    ranks.clear();
}

void Selection::Prune()
{
    for (const auto& object : changes.Take())
        if (!IsInProject(object)) ranks.erase(Ledra::ConstRef<GeneralElem>(object.GetRecord()));
}

}  // namespace Standin
