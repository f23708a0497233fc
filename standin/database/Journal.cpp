#include "standin/database/Journal.h"

#include "host/database/Transaction.h"
#include "standin/core/Host.h"
#include "standin/database/Snapshot.h"

#include <algorithm>
#include <unordered_set>

namespace Standin {
namespace {

enum class Kind { Transaction, Command, Amendment };

/// An open transaction or command.
struct Frame {
    Journal::Level level;
    Kind kind;
    std::string name;
    std::size_t undoCountAtStart;
    Snapshots before;
    std::unordered_set<const Ledra::Record*> touched;

    /// Takes over the later snapshots of the objects that it has none of.
    void Absorb(const Snapshots& later)
    {
        for (const Snapshot& snapshot : later)
            if (touched.insert(snapshot.record.get()).second) before.push_back(snapshot);
    }
};

struct Step {
    std::string name;
    Snapshots snapshots;
};

/// No two frames of a process have the same level, so a scope that outlives its project ends nothing.
Journal::Level nextLevel = 1;

Change ChangeSince(const Snapshot& snapshot, const Ledra::IdSpace& project)
{
    const auto kind = !snapshot.WasInProject()             ? Change::Kind::Created
                      : snapshot.record->space == &project ? Change::Kind::Modified
                                                           : Change::Kind::Deleted;
    return {snapshot.record->GetRef(), kind};
}

std::vector<Change> ChangesSince(const Snapshots& snapshots, const Ledra::IdSpace& project)
{
    std::vector<Change> changes;
    for (const Snapshot& snapshot : snapshots)
        if (snapshot.WasInProject() || snapshot.record->space == &project)
            changes.push_back(ChangeSince(snapshot, project));
    return changes;
}

/// Keeps the snapshots that make an undo step: none when the project is as it was.
void DropUnchanged(Snapshots& snapshots, const Ledra::IdSpace& project)
{
    bool changed = false;
    std::erase_if(snapshots, [&](const Snapshot& snapshot) {
        const bool same = snapshot.IsSameInProject(project);
        changed |= !same;
        return same &&
               (!snapshot.WasInProject() || std::ranges::equal(snapshot.links, snapshot.record->links));
    });
    if (!changed) snapshots.clear();
    for (Snapshot& snapshot : snapshots) snapshot.needsObject = snapshot.record->space == &project;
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
        frames.push_back({nextLevel, kind, std::move(name), undo.size()});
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
            frames.back().Absorb(top.before);
        }
    }

    void AddStep(Frame frame)
    {
        DropUnchanged(frame.before, project);
        if (frame.before.empty()) return;
        redo.clear();
        if (frame.kind == Kind::Command) {
            undo.push_back({std::move(frame.name), std::move(frame.before)});
            if (stepListener) stepListener(undo.back().name, ChangesSince(undo.back().snapshots, project));
        } else if (!undo.empty()) {
            Frame joined{};
            joined.Absorb(undo.back().snapshots);
            joined.Absorb(frame.before);
            for (Snapshot& snapshot : joined.before)
                snapshot.needsObject = snapshot.record->space == &project;
            undo.back().snapshots = std::move(joined.before);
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
    if (!history->frames.empty()) history->frames.back().Absorb(frame->before);
    if (frame->kind != Kind::Transaction && !IsCommandOpen()) history->AddStep(std::move(*frame));
}

void Journal::Rollback(Level level)
{
    auto frame = history->End(level);
    if (!frame) return;

    // A transaction outside any command can enclose whole commands, whose steps go with it.
    history->undo.resize(frame->undoCountAtStart);
    history->Revert(std::move(frame->before));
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
        if (top.touched.insert(&record).second) top.before.emplace_back(record, *this);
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
