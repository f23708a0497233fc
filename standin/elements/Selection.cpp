#include "standin/elements/Selection.h"

#include "standin/core/Host.h"
#include "standin/database/ObjectPool.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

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
    // The next deselection indexes whatever is selected by then in one go, at its size.
    index = {};
    indexed = 0;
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
    if (slot >= Deselected)
        throw std::logic_error("a selected element is missing from the selection's index");
    selected[slot] = nullptr;
    slot = Deselected;
    return true;
}

void Selection::CatchUp()
{
    const std::size_t added = selected.size() - indexed;
    if (added == 0) return;
    // At most half the slots are taken, so that a search ends soon.
    if (2 * (takenSlots + added) > index.size()) return Reindex();
    for (; indexed < selected.size(); ++indexed) {
        index[FindSlot(selected[indexed].GetRecord().get())] = static_cast<std::uint32_t>(indexed);
        ++takenSlots;
    }
}

void Selection::Reindex()
{
    std::erase_if(selected, [](const auto& element) { return element.IsNull(); });
    index.assign(SlotsFor(selected.size()), Empty);
    takenSlots = 0;
    for (std::size_t place = 0; place < selected.size(); ++place) {
        index[FindSlot(selected[place].GetRecord().get())] = static_cast<std::uint32_t>(place);
        ++takenSlots;
    }
    indexed = selected.size();
}

}  // namespace Standin
