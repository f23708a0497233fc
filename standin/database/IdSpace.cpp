#include "host/database/IdSpace.h"

#include "standin/database/Record.h"

#include <unordered_map>

namespace Ledra {

IdSpace::~IdSpace()
{
    DeleteAllObjects();
}

Ref<Object> IdSpace::Find(Id id) const
{
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second->GetRef();
}

RefList<Object> IdSpace::GetObjects() const
{
    RefList<Object> objects;
    objects.reserve(records.size());
    for (const auto& [id, record] : records) objects.push_back(record->GetRef());
    return objects;
}

void IdSpace::DeleteAllObjects()
{
    while (!records.empty()) records.rbegin()->second->Shared()->Erase();
}

ErrorCode IdSpace::CopyObjects(const ConstRefList<Object>& objects)
{
    std::vector<std::shared_ptr<Record>> originals;
    for (const auto& object : objects) {
        if (!object) continue;
        if (!object.HasId()) return ErrParam;
        for (auto& member : object.GetRecord()->WithOwned()) originals.push_back(std::move(member));
    }

    std::unordered_map<const Record*, std::shared_ptr<Record>> copies;
    std::vector<const Record*> copied;
    for (const auto& original : originals) {
        if (Contains(original->id)) continue;
        const auto copy = Record::Make(original->object->Clone());
        copy->object->RestoreIsolatedState(*original->CaptureState());
        copy->Join(*this, original->id);
        copies.emplace(original.get(), copy);
        copied.push_back(original.get());
    }

    for (const Record* original : copied)
        for (const LinkEnd& link : original->links)
            if (link.side == Side::Left && copies.contains(link.other.get()))
                copies[original]->Attach({link.GetAssociation(), link.side, copies[link.other.get()]});
    return NoError;
}

}  // namespace Ledra
