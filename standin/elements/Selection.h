#pragma once

#include "host/elements/SelElemTable.h"
#include "standin/elements/ChangeLog.h"
#include "standin/elements/RecordMarks.h"

#include <cstdint>
#include <vector>

namespace Standin {

/// The selection of the open project.
class Selection final : public Elvo::SelElemTable {
public:
    static Selection& Get();

    Ledra::RefList<Elvo::GeneralElem> GetElements() const override;
    Ledra::RefList<Elvo::GeneralElem> GetElements(Elvo::ElementType type) const override;
    bool IsSelected(const Ledra::ConstRef<Elvo::GeneralElem>& element) const override;
    void Select(const Ledra::ConstRef<Elvo::GeneralElem>& element) override;
    bool DeSelect(const Ledra::ConstRef<Elvo::GeneralElem>& element) override;
    void Clear() override;

    /// Forgets the elements that have left the project, so that undo brings them back unselected.
    void Prune();

private:
    /// A place in `selected`, or one of these.
    static constexpr std::uint32_t Empty = UINT32_MAX;
    static constexpr std::uint32_t Deselected = UINT32_MAX - 1;

    /// The slot of the index that holds the element's place, or the empty slot where it would go.
    std::size_t FindSlot(const Ledra::Record* record) const;
    bool Forget(const Ledra::CommonRefUntyped& element);
    /// Indexes the places selected since the index was last brought up to date.
    void CatchUp();
    /// Drops the deselected elements from the list and indexes the rest afresh, with room for as many again.
    void Reindex();

    ChangeLog changes{Elvo::GeneralElem::classInfo};
    /// In the order selected; a deselected element leaves a null until the list is next reindexed.
    std::vector<Ledra::ConstRef<Elvo::GeneralElem>> selected;
    /// The records of the selected elements, which tell whether one is selected.
    RecordMarks marks;
    /// Places in `selected` by the address of the element's record, which is compared without reaching
    /// into the element. Open addressing; a deselected element's slot stays taken until the next reindex.
    /// Only deselecting needs a place, so the index takes the elements selected since it was last needed
    /// then, in one go: the first `indexed` places are in it.
    std::vector<std::uint32_t> index;
    std::size_t indexed = 0;
    std::size_t takenSlots = 0;
};

}  // namespace Standin
