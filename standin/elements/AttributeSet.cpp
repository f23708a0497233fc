#include "standin/elements/AttributeSet.h"

#include "standin/core/Host.h"
#include "standin/elements/ChangeLog.h"
#include "standin/interaction/Module.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace Standin {

using BexelAttr::Attribute;
using BexelAttr::AttributeType;

namespace {

using Key = std::pair<AttributeType, std::int16_t>;

/// The project's attributes by type and index.
class AttributeIndex {
public:
    const std::map<Key, Ledra::Ref<Attribute>>& GetAttributes()
    {
        const auto changed = changes.Take();
        for (const auto& object : changed)
            if (const auto key = lastKeys.find(object); key != lastKeys.end()) Forget(object, key->second);
        for (const auto& object : changed) {
            const auto attribute = Ledra::DynamicCast<Attribute>(object);
            if (!IsInProject(attribute)) continue;
            const Key key{attribute->GetType(), attribute->GetIndex()};
            attributes[key] = attribute;
            lastKeys[object] = key;
        }
        return attributes;
    }

    /// Also known for an attribute that has left the project.
    std::optional<Key> GetLastKey(const Ledra::Ref<Ledra::Object>& object)
    {
        GetAttributes();
        const auto key = lastKeys.find(object);
        return key == lastKeys.end() ? std::nullopt : std::optional(key->second);
    }

private:
    void Forget(const Ledra::Ref<Ledra::Object>& object, const Key& key)
    {
        const auto entry = attributes.find(key);
        if (entry != attributes.end() && entry->second == object) attributes.erase(entry);
    }

    ChangeLog changes{Attribute::classInfo};
    std::map<Key, Ledra::Ref<Attribute>> attributes;
    std::map<Ledra::Ref<Ledra::Object>, Key> lastKeys;
};

const auto& Attributes()
{
    return ProjectState<AttributeIndex>().GetAttributes();
}

void AnnounceReverted()
{
    for (const auto& [type, indices] : AttributeSet::Current().FindAmong(Host::Current().GetReverted()))
        AttributeSet::Current().Announce(type, indices);
}

const StageHooks hooks{
    // The index must have seen an attribute to name it once undo has taken it away.
    {Stage::ActionDone, [] { Attributes(); }, -1},
    {Stage::AfterUndoRedo, &AnnounceReverted},
};

}  // namespace

AttributeSet& AttributeSet::Current()
{
    return RunState<AttributeSet>();
}

Ledra::RefList<Attribute> AttributeSet::GetAll(AttributeType type) const
{
    Ledra::RefList<Attribute> all;
    for (const auto& [key, attribute] : Attributes())
        if (key.first == type) all.push_back(attribute);
    return all;
}

Ledra::Ref<Attribute> AttributeSet::FindByName(AttributeType type, std::string_view name) const
{
    for (const auto& [key, attribute] : Attributes())
        if (key.first == type && attribute->GetName() == name) return attribute;
    return nullptr;
}

bool AttributeSet::LayerHasFlag(std::int16_t index, std::uint16_t flag) const
{
    const auto layer = Get(BexelAttr::idLayer, index);
    return layer && layer->HasFlag(flag);
}

std::map<AttributeType, std::vector<std::int16_t>>
AttributeSet::FindAmong(const std::vector<Change>& changes) const
{
    std::map<AttributeType, std::vector<std::int16_t>> found;
    for (const Change& change : changes)
        if (const auto key = ProjectState<AttributeIndex>().GetLastKey(change.object))
            found[key->first].push_back(key->second);
    return found;
}

void AttributeSet::Announce(AttributeType type, const std::vector<std::int16_t>& indices) const
{
    const auto told = observers;
    for (auto* observer : told)
        if (std::ranges::find(observers, observer) != observers.end())
            observer->OnAttributeSetChanged(type, indices);
    Module::Get().SendAttributeEvent(type, indices);
}

Ledra::Ref<Attribute> AttributeSet::Get(AttributeType type, std::int16_t index) const
{
    const auto& attributes = Attributes();
    const auto entry = attributes.find({type, index});
    return entry == attributes.end() ? nullptr : entry->second;
}

std::int16_t AttributeSet::GetCount(AttributeType type) const
{
    const auto all = GetAll(type);
    return all.empty() ? 0 : all.back()->GetIndex();
}

ErrorCode AttributeSet::CheckIndex(AttributeType type, std::int16_t index) const
{
    return Get(type, index) ? NoError : Atrix::ErrAttributeNotFound;
}

ErrorCode AttributeSet::Search(AttributeType type, std::string_view name, std::int16_t& index) const
{
    const auto attribute = FindByName(type, name);
    if (!attribute) return Atrix::ErrAttributeNotFound;
    index = attribute->GetIndex();
    return NoError;
}

ErrorCode AttributeSet::Add(const Ledra::Ref<Attribute>& attribute)
{
    if (!attribute || attribute->GetName().empty()) return ErrParam;
    const AttributeType type = attribute->GetType();
    const int index = attribute->GetIndex() > 0 ? attribute->GetIndex() : GetCount(type) + 1;
    if (index > std::numeric_limits<std::int16_t>::max()) return ErrParam;
    if (FindByName(type, attribute->GetName()) || Get(type, static_cast<std::int16_t>(index)))
        return ErrParam;

    attribute->SetIndex(static_cast<std::int16_t>(index));
    attribute.GenerateId(CurrentJournal());
    return NoError;
}

void AttributeSet::Attach(Atrix::AttributeSetObserver& observer)
{
    Detach(observer);
    observers.push_back(&observer);
}

void AttributeSet::Detach(Atrix::AttributeSetObserver& observer)
{
    std::erase(observers, &observer);
}

}  // namespace Standin

Atrix::IAttributeSet& Atrix::GetCurrentAttributeSet()
{
    return Standin::AttributeSet::Current();
}
