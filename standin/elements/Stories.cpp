#include "standin/elements/Stories.h"

#include "host/elements/ChangeManager.h"
#include "standin/core/Vector.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/PlanIndex.h"
#include "standin/elements/ProjectObjects.h"

#include <algorithm>
#include <vector>

namespace Standin {

namespace {

struct CurrentStory {
    std::int16_t number = 0;
};

class ElementChangeManager final : public Elvo::ChangeManager {
public:
    static ElementChangeManager& Get()
    {
        static ElementChangeManager manager;
        return manager;
    }

    /// A copy, since an observer may detach while it is told.
    std::vector<Elvo::GeneralDatabaseObserver*> GetObservers() const { return observers; }

    void Attach(Elvo::GeneralDatabaseObserver& observer) override
    {
        Detach(observer);
        observers.push_back(&observer);
    }
    void Detach(Elvo::GeneralDatabaseObserver& observer) override { std::erase(observers, &observer); }

    void Begin() override { ++openBrackets; }
    void End() override { openBrackets = std::max(openBrackets - 1, 0); }
    void Apply() override
    {
        if (openBrackets == 0) UpdatePlanIndex();
    }

private:
    std::vector<Elvo::GeneralDatabaseObserver*> observers;
    int openBrackets = 0;
};

}  // namespace

Ledra::Ref<Elvo::FloorStructure> GetStories()
{
    const auto& structures = ProjectObjects<Elvo::FloorStructure>::Get();
    return structures.empty() ? nullptr : structures.begin()->second;
}

std::int16_t GetCurrentStory()
{
    const auto& floors = GetStories()->GetFloors();
    return std::clamp(ProjectState<CurrentStory>().number, floors.front().number, floors.back().number);
}

void SetCurrentStory(std::int16_t number)
{
    ProjectState<CurrentStory>().number = number;
}

bool ReachesCurrentStory(const Elvo::GeneralElem& element)
{
    const std::int16_t story = GetCurrentStory();
    if (element.GetFloorNumber() == story) return true;
    const auto above = GetStories()->GetFloorRefFromNumber(story + 1);
    const Box3 box = element.GetBox3D();
    return box.zMax > GetStories()->GetLevel(story) && (!above || box.zMin < above->level);
}

void AnnounceFloorStructureChanged(bool postpone)
{
    for (auto* observer : ElementChangeManager::Get().GetObservers())
        observer->OnFloorStructureChanged(ModelDatabase::Get(), postpone);
}

void AnnounceFloorChanged(std::int16_t number, bool postpone)
{
    for (auto* observer : ElementChangeManager::Get().GetObservers())
        observer->OnFloorChanged(ModelDatabase::Get(), number, postpone);
}

}  // namespace Standin

Elvo::ChangeManager& Elvo::GetChangeManager()
{
    return Standin::ElementChangeManager::Get();
}
