#include "standin/elements/Selection.h"

#include "standin/core/Host.h"
#include "standin/database/ObjectPool.h"

#include <algorithm>
#include <bit>

namespace Standin {

using Elvo::GeneralElem;

namespace {

const StageHooks hooks{{Stage::ActionDone, [] { Selection::Get().Prune(); }, -1}};

constexpr std::uintptr_t PageBytes = 4096;
constexpr std::uintptr_t CacheLine = Ledra::ObjectPool::CacheLine;
constexpr std::size_t SlotsInBlock = PageBytes / CacheLine;
/// Two blocks or more, so that the page picks a block by at least one bit.
constexpr std::size_t LeastSlots = 2 * SlotsInBlock;
/// The room that the index keeps for each element when it is made anew.
constexpr std::size_t SlotsPerElement = 4;

std::size_t SlotsFor(std::size_t elements)
{
    return std::max(LeastSlots, std::bit_ceil(SlotsPerElement * elements));
}

}  // namespace

Selection& Selection::Get()
{
    return ProjectState<Selection>();
}

Ledra::RefList<GeneralElem> Selection::GetElements() const
{
    Ledra::RefList<GeneralElem> elements;
    elements.reserve(selected.size());
    for (const auto& element : selected)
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
    return IsInProject(element) && marks.Contains(element.GetRecord().get());
}

void Selection::Select(const Ledra::ConstRef<GeneralElem>& element)
{
    if (IsInProject(element) && marks.Add(element.GetRecord().get())) selected.push_back(element);
}

bool Selection::DeSelect(const Ledra::ConstRef<GeneralElem>& element)
{
    return Forget(element);
}

void Selection::Clear()
{
    selected.clear();
    marks.Clear();
    indexed = 0;
    if (takenSlots == 0) return;
    // The index keeps its size after a selection that needed it, so that selecting as many again does not
    // grow it again. After a smaller one it shrinks to that one's size, so that emptying a selection costs
    // what it held, not what the largest selection of the project held.
    const std::size_t fitting = SlotsFor(takenSlots);
    if (2 * fitting <= index.size())
        index.assign(fitting, Empty);
    else
        std::ranges::fill(index, Empty);
    takenSlots = 0;
}

void Selection::Prune()
{
    for (const auto& object : changes.Take())
        if (!IsInProject(object)) Forget(object);
}

std::size_t Selection::FindSlot(const Ledra::Record* record) const
{
    const std::size_t mask = index.size() - 1;
    // Elements selected one after another mostly have records that lie near each other, and so do their
    // slots: the page of memory that holds the record picks a block of slots, and the record's cache line
    // within the page its slot within the block. The pages of a run, one after another, pick blocks one
    // after another, so that a large selection made in the order of its records fills the index in order.
    const auto address = reinterpret_cast<std::uintptr_t>(record);
    const std::uintptr_t page = address / PageBytes;
    const std::size_t line = address % PageBytes / CacheLine;
    const std::size_t block = page & (index.size() / SlotsInBlock - 1);
    for (std::size_t slot = block * SlotsInBlock + line;; slot = (slot + 1) & mask) {
        const std::uint32_t place = index[slot];
        if (place == Empty || (place != Deselected && selected[place].GetRecord().get() == record))
            return slot;
    }
}

bool Selection::Forget(const Ledra::CommonRefUntyped& element)
{
    if (element.IsNull() || !marks.Remove(element.GetRecord().get())) return false;
    CatchUp();
    std::uint32_t& slot = index[FindSlot(element.GetRecord().get())];
    if (slot >= Deselected) return false;
    selected[slot] = nullptr;
    slot = Deselected;
    return true;
}

void Selection::CatchUp()
{
    const std::size_t added = selected.size() - indexed;
    if (added == 0) return;
    // At most half the slots are taken, so that a search ends soon.
    if (2 * (takenSlots + added) > index.size()) return Reindex(selected.size());
    for (; indexed < selected.size(); ++indexed) {
        index[FindSlot(selected[indexed].GetRecord().get())] = static_cast<std::uint32_t>(indexed);
        ++takenSlots;
    }
}

void Selection::Reindex(std::size_t expected)
{
    std::erase_if(selected, [](const auto& element) { return element.IsNull(); });
    index.assign(SlotsFor(std::max(expected, selected.size())), Empty);
    takenSlots = 0;
    for (std::size_t place = 0; place < selected.size(); ++place) {
        index[FindSlot(selected[place].GetRecord().get())] = static_cast<std::uint32_t>(place);
        ++takenSlots;
    }
    indexed = selected.size();
}

}  // namespace Standin
