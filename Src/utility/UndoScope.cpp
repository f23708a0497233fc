/*
 * Opens or borrows an undoable command, and closes it once, by Commit, Cancel or the destructor.
 * These lead to End, which settles the view update, then the change bracket, then the command. The
 * state leaves Open at the first ending, which turns later calls into no-ops. The database
 * context, the caller's or its own, decides how the views are refreshed.
 */
#include "utility/UndoScope.h"

#include "host/HostApi.h"
#include "host/core/Resources.h"
#include "host/elements/ChangeManager.h"
#include "host/services/HostServices.h"

namespace Utility {
namespace {

constexpr int UndoNameList = 32710;

std::unique_ptr<UndoableCommand> OpenCommand(UndoName name)
{
    HostServices& host = HostApi::Services();
    host.BeforeCommand();
    auto command = host.CreateCommand(CommandCode::AddOn, RSGetIndString(UndoNameList, name));
    host.AfterCommand();
    return command;
}

}  // namespace

UndoScope::UndoScope(UndoName name, DatabaseContext* context, bool withChangeBracket)
    : ownCommand(OpenCommand(name)),
      command(ownCommand.get()),
      databaseContext(context ? *context : ownContext),
      withChangeBracket(withChangeBracket)
{
    if (withChangeBracket) Elvo::GetChangeManager().Begin();
}

UndoScope::UndoScope(UndoableCommand* command, DatabaseContext* context, bool withChangeBracket)
    : command(command), databaseContext(context ? *context : ownContext), withChangeBracket(withChangeBracket)
{
    if (withChangeBracket) Elvo::GetChangeManager().Begin();
}

UndoScope::~UndoScope()
{
    Cancel();
}

void UndoScope::Commit()
{
    if (state == State::Open) End(State::Committed);
}

void UndoScope::Cancel()
{
    if (state != State::Open) return;
    // The view update in End follows, so the switch back is requested before the windows are
    // redrawn.
    if (databaseContext.IsSwitched()) databaseContext.Restore();
    End(State::Cancelled);
}

void UndoScope::BeginViewUpdate()
{
    viewUpdateBegun = true;
    HostApi::Services().UpdateView(ViewUpdate::Begin);
}

void UndoScope::End(State ending)
{
    state = ending;
    EndViewUpdate();
    if (withChangeBracket) {
        // A cancelled scope skips Apply but still has to close the bracket that the constructor
        // opened.
        if (state == State::Committed) Elvo::GetChangeManager().Apply();
        Elvo::GetChangeManager().End();
    }

    HostApi::Services().BeforeCommand();
    if (command) CloseCommand();
    HostApi::Services().AfterCommand();
}

void UndoScope::EndViewUpdate() const
{
    HostServices& host = HostApi::Services();
    // The type from construction counts here, so a switch to the floor plan in between still gets
    // the 3D updates.
    if (databaseContext.GetType() != DatabaseType::Model3D) {
        if (viewUpdateBegun) host.UpdateView(ViewUpdate::Plan);
    } else if (state == State::Cancelled) {
        host.UpdateView(ViewUpdate::Discard3D);
    } else {
        if (viewUpdateBegun) {
            host.UpdateView(ViewUpdate::Convert3D);
            host.UpdateView(ViewUpdate::Render3D);
        }
        host.UpdateView(ViewUpdate::Finish3D);
    }
    if (viewUpdateBegun) host.UpdateView(ViewUpdate::End);
}

void UndoScope::CloseCommand()
{
    // End has closed the constructor's bracket by now, so completing and destroying the command
    // get a bracket of their own.
    if (withChangeBracket) Elvo::GetChangeManager().Begin();
    if (state == State::Committed) command->Complete();
    command = nullptr;
    ownCommand.reset();
    if (withChangeBracket) Elvo::GetChangeManager().End();
}

}  // namespace Utility
