#pragma once

#include "host/database/IdSpace.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Standin {

/// What one undo step did to one object.
struct Change {
    enum class Kind { Created, Modified, Deleted };

    Ledra::Ref<Ledra::Object> object;
    Kind kind;
    /// What owned a deleted object while it was in the project, which it no longer tells.
    Ledra::Ref<Ledra::Object> formerOwner = nullptr;
};

/// The project's id space, which remembers how each object was before it was first touched.
class Journal : public Ledra::IdSpace {
public:
    /// Names an open transaction or command.
    using Level = std::uint64_t;
    using Listener = std::function<void(const Ledra::Ref<Ledra::Object>&)>;

    Journal();
    ~Journal() override;

    Level BeginTransaction();
    /// A command within a command belongs to the outer one's step.
    Level BeginCommand(std::string name);
    /// A command whose changes join the latest step, or make no step when there is none.
    Level BeginAmendment();
    /// Both end the levels above this one too, and pass over a level that has ended.
    void Commit(Level level);
    void Rollback(Level level);
    bool IsCommandOpen() const;
    /// What has changed since an open level began, in the order of first touch.
    std::vector<Change> GetChanges(Level level) const;

    /// Each gives what it did to the project, and nothing when there is no step or a level is open.
    std::optional<std::vector<Change>> Undo();
    std::optional<std::vector<Change>> Redo();
    /// Oldest first.
    std::vector<std::string> GetUndoNames() const;
    std::size_t GetUndoCount() const;
    std::size_t GetRedoCount() const;
    /// The name of the step last undone or redone.
    const std::string& GetRevertedName() const;

    /// The listener hears of each object of the watched class (or of none yet) before it joins, leaves or
    /// changes, also through undo and rollback, and often more than once. It should only note the object, and
    /// look at it when next asked. Whoever forgets what it noted must call ForgetNotices.
    void AddListener(Listener listener, const VM::ClassInfo& watched = Ledra::Object::classInfo);
    /// After this every listener hears again of the next change to each object.
    static void ForgetNotices();
    void StopListening();
    /// Told of each new undo step.
    void SetStepListener(std::function<void(const std::string& name, const std::vector<Change>&)> listener);

private:
    void WillChange(Ledra::Record& record) override;

    struct History;
    std::unique_ptr<History> history;
};

/// An undoable command of the host's own. It is rolled back unless it is completed.
class Command {
public:
    explicit Command(std::string name);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command();

    void Complete();
    /// What the command has done so far.
    std::vector<Change> GetChanges() const;

private:
    Journal::Level level;
};

/// The existing objects that are loose or in a work space, oldest first.
Ledra::RefList<Ledra::Object> GetObjectsOutsideProject();

}  // namespace Standin
