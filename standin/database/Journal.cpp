#include "standin/database/Journal.h"

#include "host/database/Transaction.h"
#include "standin/core/Host.h"
#include "standin/database/Snapshot.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace Standin {
namespace {

enum class Kind { Transaction, Command, Amendment };

/// An open transaction or command. Each record is marked with the level of the latest frame that took a
/// snapshot of it, so that no set of the objects touched is needed: beside each snapshot lies the level that
/// its object was marked with before, and the frames below that hold a snapshot of it are those whose level
/// that is, or had been.
struct Frame {
    Journal::Level level;
    Kind kind;
    std::string name;
    std::size_t undoCountAtStart;
    /// What `Ledra::Record::projectDepartures` was when the frame began.
    std::uint64_t departuresAtStart;
    /// In the order of first touch.
    Snapshots before;
    std::deque<Journal::Level> levelsBefore;

    bool HasSnapshotOf(const Ledra::Record& record) const { return record.journalLevel == level; }

    void Take(Ledra::Record& record, const Ledra::IdSpace& project)
    {
        before.emplace_back(record, project);
        levelsBefore.push_back(record.journalLevel);
        record.journalLevel = level;
    }

    /// Takes over the snapshots of a frame that ended within this one, of the objects that it has none of.
    void TakeOver(Snapshots later, const std::deque<Journal::Level>& laterLevelsBefore)
    {
        for (std::size_t i = 0; i < later.size(); ++i) {
            Ledra::Record& record = *later[i].record;
            record.journalLevel = level;
            if (laterLevelsBefore[i] == level) continue;
            before.push_back(std::move(later[i]));
            levelsBefore.push_back(laterLevelsBefore[i]);
        }
    }

    /// The objects leave this frame as if it had never been.
    Snapshots Unmark()
    {
        for (std::size_t i = 0; i < before.size(); ++i) before[i].record->journalLevel = levelsBefore[i];
        return std::move(before);
    }
};

struct Step {
    std::string name;
    Snapshots snapshots;
};

/// No two frames of a process have the same level, so a scope that outlives its project ends nothing.
Journal::Level nextLevel = 1;

Ledra::Ref<Ledra::Object> GetFormerOwner(const Snapshot& snapshot)
{
    for (const Ledra::LinkEnd& link : snapshot.GetLinks())
        if (link.side == Ledra::Side::Right && link.GetAssociation()->IsOwning())
            return Ledra::Ref<Ledra::Object>(link.other);
    return nullptr;
}

Change ChangeSince(const Snapshot& snapshot, const Ledra::IdSpace& project)
{
    const auto kind = !snapshot.WasInProject()             ? Change::Kind::Created
                      : snapshot.record->space == &project ? Change::Kind::Modified
                                                           : Change::Kind::Deleted;
    Change change{snapshot.record->GetRef(), kind};
    if (kind == Change::Kind::Deleted) change.formerOwner = GetFormerOwner(snapshot);
    return change;
}

std::vector<Change> ChangesSince(const Snapshots& snapshots, const Ledra::IdSpace& project)
{
    std::vector<Change> changes;
    for (const Snapshot& snapshot : snapshots)
        if (snapshot.WasInProject() || snapshot.record->space == &project)
            changes.push_back(ChangeSince(snapshot, project));
    return changes;
}

/// Keeps the snapshots that make an undo step: none when the project is as it was. A snapshot of an object
/// that was not in the project is taken as it joins, so while none has left since, each such object is there
/// still, and its record need not be read: a large command makes many objects and has long left them.
void DropUnchanged(Snapshots& snapshots, const Ledra::IdSpace& project, bool noneLeft)
{
    // One pass, which reads each object once.
    bool changed = false;
    std::size_t kept = 0;
    for (Snapshot& snapshot : snapshots) {
        const bool joined = noneLeft && !snapshot.WasInProject();
        const bool same = !joined && snapshot.IsSameInProject(project);
        changed |= !same;
        if (same &&
            (!snapshot.WasInProject() || std::ranges::equal(snapshot.GetLinks(), snapshot.record->links)))
            continue;
        snapshot.needsObject = joined || snapshot.record->space == &project;
        if (&snapshot != &snapshots[kept]) snapshots[kept] = std::move(snapshot);
        ++kept;
    }
    snapshots.erase(snapshots.begin() + static_cast<std::ptrdiff_t>(kept), snapshots.end());
    if (!changed) snapshots.clear();
}

/// The earlier snapshots, and then the later ones of the objects that those do not have.
Snapshots Joined(Snapshots earlier, Snapshots later)
{
    std::unordered_set<const Ledra::Record*> have;
    for (const Snapshot& snapshot : earlier) have.insert(snapshot.record.get());
    for (Snapshot& snapshot : later)
        if (have.insert(snapshot.record.get()).second) earlier.push_back(std::move(snapshot));
    return earlier;
}

}  // namespace

struct Journal::History {
    struct Watcher {
        const VM::ClassInfo* watched;
        Listener listener;
    };

    Journal& project;
    std::vector<Frame> frames;
    std::vector<Step> undo;
    std::vector<Step> redo;
    std::string revertedName;
    std::vector<Watcher> watchers;
    std::function<void(const std::string&, const std::vector<Change>&)> stepListener;

    Level Begin(Kind kind, std::string name)
    {
        ForgetNotices();
        frames.push_back({nextLevel, kind, std::move(name), undo.size(), Ledra::Record::projectDepartures});
        return nextLevel++;
    }

    /// Takes a frame off the stack, with the changes of those above it.
    std::optional<Frame> End(Level level)
    {
        if (std::ranges::find(frames, level, &Frame::level) == frames.end()) return std::nullopt;
        ForgetNotices();
        for (;;) {
            Frame top = std::move(frames.back());
            frames.pop_back();
            if (top.level == level) return top;
            frames.back().TakeOver(std::move(top.before), top.levelsBefore);
        }
    }

    void AddStep(Frame frame)
    {
        DropUnchanged(frame.before, project, Ledra::Record::projectDepartures == frame.departuresAtStart);
        if (frame.before.empty()) return;
        Snapshots& kept = frame.before;
        redo.clear();
        if (frame.kind == Kind::Command) {
            undo.push_back({std::move(frame.name), std::move(kept)});
            if (stepListener) stepListener(undo.back().name, ChangesSince(undo.back().snapshots, project));
        } else if (!undo.empty()) {
            Snapshots joined = Joined(std::move(undo.back().snapshots), std::move(kept));
            for (Snapshot& snapshot : joined) snapshot.needsObject = snapshot.record->space == &project;
            undo.back().snapshots = std::move(joined);
        }
    }

    void Notify(Ledra::Record& record) const
    {
        // An object that a file names before it holds it has no class yet.
        const VM::ClassInfo* classInfo = record.object ? &record.object->GetClassInfo() : nullptr;
        std::optional<Ledra::Ref<Ledra::Object>> object;
        // A listener may add another, so the list is read by index.
        for (std::size_t i = 0; i < watchers.size(); ++i) {
            if (classInfo && !classInfo->IsCompatibleWith(*watchers[i].watched)) continue;
            if (!object) object = record.GetRef();
            watchers[i].listener(*object);
        }
    }

    Snapshots Revert(Snapshots snapshots)
    {
        for (const Snapshot& snapshot : snapshots) Notify(*snapshot.record);
        return Restore(std::move(snapshots), project);
    }

    std::optional<std::vector<Change>> MoveStep(std::vector<Step>& from, std::vector<Step>& to)
    {
        if (from.empty() || !frames.empty()) return std::nullopt;
        ForgetNotices();
        Step step = std::move(from.back());
        from.pop_back();
        revertedName = step.name;
        to.push_back({std::move(step.name), Revert(std::move(step.snapshots))});
        return ChangesSince(to.back().snapshots, project);
    }
};

Journal::Journal() : IdSpace("Project"), history(std::make_unique<History>(History{*this})) {}

Journal::~Journal() = default;

Journal::Level Journal::BeginTransaction()
{
    return history->Begin(Kind::Transaction, {});
}

Journal::Level Journal::BeginCommand(std::string name)
{
    return history->Begin(Kind::Command, std::move(name));
}

Journal::Level Journal::BeginAmendment()
{
    return history->Begin(Kind::Amendment, {});
}

void Journal::Commit(Level level)
{
    auto frame = history->End(level);
    if (!frame) return;
    const bool makesStep = frame->kind != Kind::Transaction && !IsCommandOpen();
    if (!history->frames.empty())
        history->frames.back().TakeOver(makesStep ? frame->before : std::move(frame->before),
                                        frame->levelsBefore);
    if (makesStep) history->AddStep(std::move(*frame));
}

void Journal::Rollback(Level level)
{
    auto frame = history->End(level);
    if (!frame) return;

    // A transaction outside any command can enclose whole commands, whose steps go with it.
    history->undo.resize(frame->undoCountAtStart);
    history->Revert(frame->Unmark());
}

bool Journal::IsCommandOpen() const
{
    return std::ranges::any_of(history->frames,
                               [](const Frame& frame) { return frame.kind != Kind::Transaction; });
}

std::vector<Change> Journal::GetChanges(Level level) const
{
    std::vector<Change> changes;
    std::unordered_set<const Ledra::Record*> seen;
    const auto& frames = history->frames;
    for (auto frame = std::ranges::find(frames, level, &Frame::level); frame != frames.end(); ++frame)
        for (const Snapshot& snapshot : frame->before)
            if (seen.insert(snapshot.record.get()).second && !snapshot.IsSameInProject(*this))
                changes.push_back(ChangeSince(snapshot, *this));
    return changes;
}

std::optional<std::vector<Change>> Journal::Undo()
{
    return history->MoveStep(history->undo, history->redo);
}

std::optional<std::vector<Change>> Journal::Redo()
{
    return history->MoveStep(history->redo, history->undo);
}

std::vector<std::string> Journal::GetUndoNames() const
{
    std::vector<std::string> names;
    for (const Step& step : history->undo) names.push_back(step.name);
    return names;
}

std::size_t Journal::GetUndoCount() const
{
    return history->undo.size();
}

std::size_t Journal::GetRedoCount() const
{
    return history->redo.size();
}

const std::string& Journal::GetRevertedName() const
{
    return history->revertedName;
}

void Journal::AddListener(Listener listener, const VM::ClassInfo& watched)
{
    ForgetNotices();
    history->watchers.push_back({&watched, std::move(listener)});
}

void Journal::ForgetNotices()
{
    Ledra::Record::EndNoticeRound();
}

void Journal::StopListening()
{
    history->watchers.clear();
    history->stepListener = nullptr;
}

void Journal::SetStepListener(std::function<void(const std::string&, const std::vector<Change>&)> listener)
{
    history->stepListener = std::move(listener);
}

void Journal::WillChange(Ledra::Record& record)
{
    history->Notify(record);
    if (!history->frames.empty()) {
        Frame& top = history->frames.back();
        if (!top.HasSnapshotOf(record)) top.Take(record, *this);
    }
    record.MarkNoticed();
}

Command::Command(std::string name) : level(CurrentJournal().BeginCommand(std::move(name))) {}

Command::~Command()
{
    CurrentJournal().Rollback(level);
}

void Command::Complete()
{
    CurrentJournal().Commit(level);
}

std::vector<Change> Command::GetChanges() const
{
    return CurrentJournal().GetChanges(level);
}

Ledra::RefList<Ledra::Object> GetObjectsOutsideProject()
{
    return Ledra::Record::GetOutsideProject();
}

}  // namespace Standin

namespace Elvo {

Transaction::Transaction() : level(Standin::CurrentJournal().BeginTransaction()) {}

void Transaction::Commit()
{
    Standin::CurrentJournal().Commit(level);
}

void Transaction::Abort()
{
    Standin::CurrentJournal().Rollback(level);
}

}  // namespace Elvo
