/*
 * Keeps a program-wide table from class id to ClassInfo, which each ClassInfo with a non-null id
 * enters when constructed and leaves when destroyed. New looks an id up there and runs the factory
 * it finds, giving null for an unknown id or a class without a factory.
 */
#include "host/core/ClassInfo.h"

#include <unordered_map>

namespace VM {
namespace {

std::unordered_map<Guid, const ClassInfo*>& Classes()
{
    static std::unordered_map<Guid, const ClassInfo*> classes;
    return classes;
}

}  // namespace

ClassInfo::ClassInfo(std::string_view name, const Guid& id, ClassVersion version, const ClassInfo* parent,
                     Factory factory, ClassProperty property)
    : name(name), id(id), version(version), parent(parent), factory(factory), property(property)
{
    // Fetched even for a null id: the map is then complete before this object is, so for static
    // objects it is destroyed later and the destructor can still use it.
    auto& classes = Classes();
    // With a duplicate id the first class keeps the entry, which is why the destructor checks
    // whose entry it is before erasing.
    if (!id.IsNull()) classes.emplace(id, this);
}

ClassInfo::~ClassInfo()
{
    if (Find(id) == this) Classes().erase(id);
}

const ClassInfo* ClassInfo::Find(const Guid& id)
{
    const auto found = Classes().find(id);
    return found == Classes().end() ? nullptr : found->second;
}

bool ClassInfo::IsCompatibleWith(const ClassInfo& base) const
{
    // Starts at this class, so a class is compatible with itself. Levels are compared by address,
    // not by id.
    for (const ClassInfo* level = this; level; level = level->parent)
        if (level == &base) return true;
    return false;
}

std::unique_ptr<Object> ClassInfo::NewInstance() const
{
    return factory ? factory() : nullptr;
}

std::unique_ptr<Object> New(const Guid& classId)
{
    const ClassInfo* info = ClassInfo::Find(classId);
    return info ? info->NewInstance() : nullptr;
}

}  // namespace VM
