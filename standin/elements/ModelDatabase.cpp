#include "standin/elements/ModelDatabase.h"

#include "standin/database/Loading.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/PlanIndex.h"
#include "standin/elements/ProjectObjects.h"
#include "standin/elements/Stories.h"

#include <algorithm>
#include <ranges>

namespace Standin {

using Elvo::ElementType;
using Elvo::GeneralElem;
using Elements = ProjectObjects<GeneralElem>;

ModelDatabase& ModelDatabase::Get()
{
    static ModelDatabase database;
    return database;
}

double ModelDatabase::GetFloorLevel(std::int16_t floorNumber) const
{
    const Elvo::FloorStructure* stories = GetFloorStructure();
    return stories ? stories->GetLevel(floorNumber) : 0.0;
}

ErrorCode ModelDatabase::AddElement(const Ledra::Ref<GeneralElem>& element)
{
    return AddObject(element);
}

void ModelDatabase::DeleteElement(const Ledra::Ref<GeneralElem>& element)
{
    Ledra::Delete(element);
}

void ModelDatabase::NotifyElement(const Ledra::ConstRef<GeneralElem>& element, Elvo::ElementNotification)
{
    MarkForPlanIndex(element);
}

Ledra::RefList<GeneralElem> ModelDatabase::GetElements() const
{
    const auto elements = std::views::values(Elements::Get());
    return {elements.begin(), elements.end()};
}

Ledra::RefList<GeneralElem> ModelDatabase::GetElements(ElementType type) const
{
    return GetElementsAfter(type, 0);
}

std::int32_t ModelDatabase::GetCount(ElementType type) const
{
    return static_cast<std::int32_t>(GetElements(type).size());
}

Elvo::OwnIndex ModelDatabase::GetLastIndex() const
{
    const auto& elements = Elements::Get();
    return elements.empty() ? 0 : elements.rbegin()->first.value;
}

Ledra::RefList<GeneralElem> ModelDatabase::GetElementsAfter(ElementType type, Elvo::OwnIndex index) const
{
    const auto& elements = Elements::Get();
    Ledra::RefList<GeneralElem> found;
    for (auto entry = elements.upper_bound({index}); entry != elements.end(); ++entry)
        if (entry->second->GetElemType() == type) found.push_back(entry->second);
    return found;
}

ErrorCode ModelDatabase::AddObject(const Ledra::CommonRefUntyped& object)
{
    if (!object) return ErrParam;
    const Loading* loading = Loading::Current();
    object.GenerateId(loading ? loading->GetIdSpace() : GetIdSpace());
    return NoError;
}

Ledra::IdSpace& ModelDatabase::GetIdSpace() const
{
    return CurrentJournal();
}

Atrix::IAttributeSet& ModelDatabase::GetAttributeSet() const
{
    return AttributeSet::Current();
}

const Elvo::FloorStructure* ModelDatabase::GetFloorStructure() const
{
    return GetStories().Get();
}

bool ModelDatabase::ContainsObject(const Ledra::CommonRefUntyped& object) const
{
    return IsInProject(object);
}

Ledra::RefList<Ledra::Object> ModelDatabase::EnumerateObjects() const
{
    return GetIdSpace().GetObjects();
}

}  // namespace Standin
