#pragma once

#include "host/elements/SelElemTable.h"
#include "standin/elements/ChangeLog.h"

#include <cstdint>
#include <map>
#include <unordered_map>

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
    bool Forget(std::uint64_t creationNumber);

    ChangeLog changes{Elvo::GeneralElem::classInfo};
    /// The selected elements in the order of selection, and the rank of each by its creation number: neither
    /// is searched by comparing elements, which would reach into every element on the way.
    std::map<std::uint64_t, Ledra::ConstRef<Elvo::GeneralElem>> byRank;
    std::unordered_map<std::uint64_t, std::uint64_t> ranks;
    std::uint64_t nextRank = 0;
};

}  // namespace Standin
