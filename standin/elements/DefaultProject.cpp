/*
 * Furnishes a new project with one story, three layers, six MEP systems and two markup styles, and
 * hooks this and two other steps to the stages of a project's life. A project read from a file is
 * not furnished; it is only checked for stories, since those must come from the file.
 */
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"
#include "standin/elements/Toolbox.h"

namespace Standin {

namespace {

using BexelAttr::MEPSystem;

struct DefaultSystem {
    const char* name;
    std::uint16_t domains;
};

/// Indexed from 1. The routing palette starts with system 2.
constexpr DefaultSystem DefaultSystems[] = {
    {"Return", MEPSystem::ForDucts},        {"Supply", MEPSystem::ForDucts},
    {"Cold Water", MEPSystem::ForPipes},    {"Hot Water", MEPSystem::ForPipes},
    {"Power", MEPSystem::ForCableCarriers}, {"Data", MEPSystem::ForCableCarriers},
};

/// Index 0 takes the next one.
template <class T>
Ledra::Ref<T> AddAttribute(const char* name, std::int16_t index = 0)
{
    const auto attribute = Ledra::New<T>();
    attribute->SetName(name);
    attribute->SetIndex(index);
    // Index and name must be set before this call, as the set files the attribute by what it
    // carries.
    AttributeSet::Current().Add(attribute);
    return attribute;
}

void FurnishProject()
{
    const auto stories = Ledra::New<Elvo::FloorStructure>();
    // One floor is the least that a stored FloorStructure may have, as its Read rejects an empty
    // list.
    stories->SetFloors({{0, 0.0, "Ground Floor"}});
    ModelDatabase::Get().AddObject(stories);

    AddAttribute<BexelAttr::Layer>("General");
    AddAttribute<BexelAttr::Layer>("Construction");
    AddAttribute<BexelAttr::Layer>("Building Services", ServicesLayer);
    // The table's order decides the indices: in a set without systems, "Return" takes 1 and
    // "Supply" takes 2.
    for (const auto& [name, domains] : DefaultSystems) AddAttribute<MEPSystem>(name)->SetDomainMask(domains);
    AddAttribute<BexelAttr::MarkupStyle>("Remark");
    AddAttribute<BexelAttr::MarkupStyle>("Issue");
}

void RequireStories()
{
    if (!GetStories()) throw ScriptError("the file holds no stories; open one that `save` wrote");
}

const StageHooks hooks{
    {Stage::ProjectCreated, &FurnishProject, -10},
    {Stage::ProjectReset, [] { Toolbox::Get().ResetDefaults(); }, -1},
    {Stage::ProjectRead, &RequireStories, -10},
};

}  // namespace

}  // namespace Standin
