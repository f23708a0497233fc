#pragma once

#include "host/elements/ElementDatabase.h"
#include "host/elements/Project.h"

namespace Standin {

/// The elements and objects of whichever project is open. Every window shows this one model.
class ModelDatabase final : public Elvo::ElementDatabase, public Elvo::Project, private Ledra::Database {
public:
    static ModelDatabase& Get();

    Elvo::Project& GetProject() override { return *this; }
    bool CanHoldImages() const override { return true; }
    bool IsReadOnly() const override { return false; }
    double GetFloorLevel(std::int16_t floorNumber) const override;
    ErrorCode AddElement(const Ledra::Ref<Elvo::GeneralElem>& element) override;
    void DeleteElement(const Ledra::Ref<Elvo::GeneralElem>& element) override;
    void NotifyElement(const Ledra::ConstRef<Elvo::GeneralElem>& element,
                       Elvo::ElementNotification notification) override;
    Ledra::RefList<Elvo::GeneralElem> GetElements() const override;
    Ledra::RefList<Elvo::GeneralElem> GetElements(Elvo::ElementType type) const override;
    std::int32_t GetCount(Elvo::ElementType type) const override;
    Elvo::OwnIndex GetLastIndex() const override;
    Ledra::RefList<Elvo::GeneralElem> GetElementsAfter(Elvo::ElementType type,
                                                       Elvo::OwnIndex index) const override;

    ErrorCode AddObject(const Ledra::CommonRefUntyped& object) override;
    Ledra::IdSpace& GetIdSpace() const override;
    const Ledra::Database& GetOdbDatabase() const override { return *this; }
    Atrix::IAttributeSet& GetAttributeSet() const override;
    const Elvo::FloorStructure* GetFloorStructure() const override;

private:
    bool ContainsObject(const Ledra::CommonRefUntyped& object) const override;
    Ledra::RefList<Ledra::Object> EnumerateObjects() const override;
};

}  // namespace Standin
