#include "standin/elements/ChangeLog.h"

#include "standin/core/Host.h"
#include "standin/database/Record.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Standin {
namespace {

/// A set of creation numbers, as bits on pages of numbers in turn. What one command touches lies on a few
/// pages, so adding a member rarely allocates, and a page goes once it holds no member.
class CreationNumberSet {
public:
    /// False when the number was a member already.
    bool Insert(std::uint64_t number)
    {
        Page& page = pages[number / PageBits];
        auto bit = page.bits[number % PageBits];
        if (bit) return false;
        bit = true;
        ++page.count;
        return true;
    }

    void Erase(std::uint64_t number)
    {
        const auto page = pages.find(number / PageBits);
        if (page == pages.end()) return;
        auto bit = page->second.bits[number % PageBits];
        if (!bit) return;
        bit = false;
        if (--page->second.count == 0) pages.erase(page);
    }

private:
    static constexpr std::uint64_t PageBits = 4096;

    struct Page {
        std::bitset<PageBits> bits;
        std::size_t count = 0;
    };

    std::unordered_map<std::uint64_t, Page> pages;
};

}  // namespace

/// Shared with the journal's listener, which may outlive the log. It keeps no object alive: one that is gone
/// before the log is read was deleted, and nothing that holds it (no undo step, no index) is left to tell.
struct ChangeLog::Notes {
    struct Noted {
        std::uint64_t creationNumber;
        std::weak_ptr<Ledra::Record> record;
    };

    /// A log that nobody reads for a while, as through copies and their undo, sheds the notes of objects
    /// that are gone once it has doubled, so that it holds no more than twice what is still alive.
    static constexpr std::size_t FirstSweep = 1024;

    const VM::ClassInfo* ofClass;
    std::vector<Noted> objects;
    CreationNumberSet noted;
    std::size_t nextSweep = FirstSweep;

    void Note(const Ledra::Ref<Ledra::Object>& object)
    {
        if (Admits(object.GetClassInfo(), object.GetCreationNumber()))
            Add(object.GetCreationNumber(), object.GetRecord());
    }

    void Note(const Ledra::Record& record)
    {
        const VM::ClassInfo* classInfo = record.object ? &record.object->GetClassInfo() : nullptr;
        if (Admits(classInfo, record.creationNumber)) Add(record.creationNumber, record.Weak());
    }

    bool Admits(const VM::ClassInfo* classInfo, std::uint64_t creationNumber)
    {
        // An object that a file names before it holds it has no class yet.
        if (classInfo && !classInfo->IsCompatibleWith(*ofClass)) return false;
        return noted.Insert(creationNumber);
    }

    void Add(std::uint64_t creationNumber, std::weak_ptr<Ledra::Record> record)
    {
        objects.push_back({creationNumber, std::move(record)});
        if (objects.size() >= nextSweep) SweepGone();
    }

    void SweepGone()
    {
        std::erase_if(objects, [&](const Noted& note) {
            const bool gone = note.record.expired();
            if (gone) noted.Erase(note.creationNumber);
            return gone;
        });
        nextSweep = std::max(FirstSweep, 2 * objects.size());
    }
};

ChangeLog::ChangeLog(const VM::ClassInfo& ofClass) : notes(std::make_shared<Notes>(Notes{&ofClass}))
{
    Journal& journal = CurrentJournal();
    Ledra::Record::VisitAll(journal, [&](const Ledra::Record& record) { notes->Note(record); });
    journal.AddListener([notes = notes](const Ledra::Ref<Ledra::Object>& object) { notes->Note(object); },
                        ofClass);
}

void ChangeLog::Note(const Ledra::Ref<Ledra::Object>& object)
{
    notes->Note(object);
}

Ledra::RefList<Ledra::Object> ChangeLog::Take()
{
    Ledra::RefList<Ledra::Object> objects;
    objects.reserve(notes->objects.size());
    notes->nextSweep = Notes::FirstSweep;
    Journal::ForgetNotices();
    for (const auto& [creationNumber, record] : std::exchange(notes->objects, {})) {
        notes->noted.Erase(creationNumber);
        if (auto held = record.lock()) objects.emplace_back(std::move(held));
    }
    return objects;
}

bool IsInProject(const Ledra::CommonRefUntyped& object)
{
    return object.ObjectExists() && object.GetIdSpace() == &CurrentJournal();
}

}  // namespace Standin
