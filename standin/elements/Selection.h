#pragma once

#include "host/elements/SelElemTable.h"
#include "standin/elements/ChangeLog.h"

#include <cstdint>
#include <map>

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
    struct Selected {
        std::uint64_t rank;
        Ledra::ConstRef<Elvo::GeneralElem> element;
    };

    ChangeLog changes{Elvo::GeneralElem::classInfo};
    /// By creation number, which is compared without reaching into the elements.
    std::map<std::uint64_t, Selected> selected;
    std::uint64_t nextRank = 0;
};

}  // namespace Standin
