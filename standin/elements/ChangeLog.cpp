#include "standin/elements/ChangeLog.h"

#include "standin/core/Host.h"

#include <unordered_set>
#include <utility>

namespace Standin {

/// Shared with the journal's listener, which may outlive the log.
struct ChangeLog::Notes {
    const VM::ClassInfo* ofClass;
    Ledra::RefList<Ledra::Object> objects;
    std::unordered_set<std::uint64_t> noted;

    void Note(const Ledra::Ref<Ledra::Object>& object)
    {
        // An object that a file names before it holds it has no class yet.
        const VM::ClassInfo* classInfo = object.GetClassInfo();
        if (classInfo && !classInfo->IsCompatibleWith(*ofClass)) return;
        if (noted.insert(object.GetCreationNumber()).second) objects.push_back(object);
    }
};

ChangeLog::ChangeLog(const VM::ClassInfo& ofClass) : notes(std::make_shared<Notes>(Notes{&ofClass}))
{
    Journal& journal = CurrentJournal();
    for (const auto& object : journal.GetObjects()) notes->Note(object);
    journal.AddListener([notes = notes](const Ledra::Ref<Ledra::Object>& object) { notes->Note(object); });
}

void ChangeLog::Note(const Ledra::Ref<Ledra::Object>& object)
{
    notes->Note(object);
}

Ledra::RefList<Ledra::Object> ChangeLog::Take()
{
    // Clearing the set would cost as much as the largest batch that it ever held.
    for (const auto& object : notes->objects) notes->noted.erase(object.GetCreationNumber());
    return std::exchange(notes->objects, {});
}

bool IsInProject(const Ledra::CommonRefUntyped& object)
{
    return object.ObjectExists() && object.GetIdSpace() == &CurrentJournal();
}

}  // namespace Standin
