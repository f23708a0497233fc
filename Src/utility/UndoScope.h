#pragma once

#include "utility/DatabaseContext.h"
#include "utility/UndoName.h"

#include <memory>

class UndoableCommand;

namespace Utility {

/// Gathers the changes of one operation into one step of the user's undo list. A scope that is left without
/// `Commit` cancels itself, and the host takes its changes back. Only the first ending counts.
class UndoScope {
public:
    /// Opens a command. Without a context the scope makes its own.
    explicit UndoScope(UndoName name, DatabaseContext* context = nullptr, bool withChangeBracket = true);
    /// Works inside a command that is open already and stays the caller's. It may be null.
    explicit UndoScope(UndoableCommand* command, DatabaseContext* context = nullptr,
                       bool withChangeBracket = true);
    UndoScope(const UndoScope&) = delete;
    UndoScope& operator=(const UndoScope&) = delete;
    ~UndoScope();

    void Commit();
    /// Also switches back a database that is still switched.
    void Cancel();

    void SwitchDatabase() { databaseContext.SwitchToFloorPlan(); }
    void RestoreDatabase() { databaseContext.Restore(); }
    /// Has the windows redrawn when the scope ends. Comes before `SwitchDatabase`.
    void BeginViewUpdate();

private:
    enum class State { Open, Committed, Cancelled };

    void End(State ending);
    void EndViewUpdate() const;
    void CloseCommand();

    std::unique_ptr<UndoableCommand> ownCommand;
    UndoableCommand* command;
    DatabaseContext ownContext;
    DatabaseContext& databaseContext;
    bool withChangeBracket;
    bool viewUpdateBegun = false;
    State state = State::Open;
};

}  // namespace Utility
