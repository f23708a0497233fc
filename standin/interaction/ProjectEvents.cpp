// What the module is told and asked as projects come and go, and its share of the project file.

#include "host/core/Channel.h"
#include "host/elements/FloorStructure.h"
#include "host/services/APIExtendedSymbolInterface.h"
#include "host/services/MEPCallbackInterface.h"
#include "standin/core/Host.h"
#include "standin/database/ProjectFile.h"
#include "standin/elements/Toolbox.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Switches.h"
#include "standin/interaction/TactoPalette.h"
#include "standin/interaction/Views.h"
#include "standin/script/Action.h"

#include <algorithm>

namespace Standin {
namespace {

template <HostEvent Event>
void Send()
{
    Module::Get().Send(Event);
}

// Does nothing while the module has no callbacks registered. The call runs inside Module::Call, so
// an exception from the module surfaces as a ScriptError. Callback parameters and arguments are
// deduced as two separate packs, so that an argument may convert to the type the callback
// declares.
template <class... Parameters, class... Arguments>
void CallBack(void (MEPCallbackInterface::*callback)(Parameters...), const Arguments&... arguments)
{
    if (MEPCallbackInterface* callbacks = Module::Get().GetCallbacks())
        Module::Get().Call([&] { (callbacks->*callback)(arguments...); });
}

void LoadModule()
{
    Module::Get().Load(Host::Current().GetOptions().module);
}

void UnloadModule()
{
    CloseTactoPalette();
    // Has to come before Unload: the handler that receives the event belongs to the module.
    Send<HostEvent::Quitting>();
    Module::Get().Unload();
}

void CheckOpenedProject()
{
    // Stays empty unless the convertOnOpen switch is set, so the callback can tell a plain check
    // from one that comes with a conversion record.
    std::optional<ProjectConversionRecord> record;
    if (RunState<Switches>().convertOnOpen) record.emplace();
    CallBack(&MEPCallbackInterface::CheckProjectConsistency, record);
}

/// A project opens in its floor plan.
template <HostEvent Event>
void EnterProject()
{
    // The views are reset before the event goes out, so a handler that looks at the window or the
    // highlight finds none of the previous project's state.
    Views::Get() = {};
    Send<Event>();
    // New and reset projects skip the check. A reload passes ProjectOpened too and therefore runs
    // it again.
    if (Event == HostEvent::ProjectOpened) CheckOpenedProject();
    Send<HostEvent::WindowChanged>();
}

void LeaveProject()
{
    CloseTactoPalette();
    Send<HostEvent::ProjectClosing>();
    // Follows the closing event, so the module's handler for that event runs before its connection
    // tracking is reset.
    CallBack(&MEPCallbackInterface::ResetConnectionTracking);
}

void FollowUndoRedo()
{
    CloseTactoPalette();
    const auto isOfStories = [](const Change& change) {
        return Ledra::Is<Elvo::FloorStructure>(change.object);
    };
    // One event goes out however many floor structures were reverted, and none when the undo or
    // redo touched no stories.
    if (std::ranges::any_of(Host::Current().GetReverted(), isOfStories)) Send<HostEvent::StoryChanged>();
}

void FinishAction()
{
    // Clears planes, cursor and prompt first, so that the deferred calls do not start with
    // leftovers of the finished action. EndOperation leaves everything alone while an input still
    // waits.
    PointInput::Get().EndOperation();
    Module::Get().RunDeferredCalls();
}

const StageHooks hooks{
    {Stage::RunStarted, &LoadModule},
    {Stage::ProjectNew, &EnterProject<HostEvent::NewProject>},
    {Stage::ProjectReset, &EnterProject<HostEvent::NewProjectWithReset>},
    {Stage::ProjectOpened, &EnterProject<HostEvent::ProjectOpened>},
    {Stage::ProjectClosing, &LeaveProject},
    {Stage::BeforeSave, &Send<HostEvent::AboutToSave>},
    {Stage::AfterSave, &Send<HostEvent::ProjectSaved>},
    {Stage::AfterUndoRedo, &FollowUndoRedo},
    {Stage::ActionDone, &FinishAction},
    {Stage::RunEnding, &UnloadModule},
};

// The project stays open throughout: no ProjectClosing is sent, and the newly loaded module learns
// of the project through ProjectOpened. The views go back to their initial state on the way.
void ReloadModule(Action&)
{
    UnloadModule();
    LoadModule();
    EnterProject<HostEvent::ProjectOpened>();
}

const Actions actions{{"reload", "", &ReloadModule}};

// Puts the length ahead of the content: 5 bytes become the count 5 and then those 5 bytes.
// ReadBlock relies on this order.
ErrorCode WriteBlock(VM::OChannel& channel, const VM::Bytes& bytes)
{
    const ErrorCode error = channel.Write(static_cast<std::uint32_t>(bytes.size()));
    return error != NoError ? error : channel.WriteBytes(bytes);
}

ErrorCode ReadBlock(VM::IChannel& channel, VM::Bytes& bytes)
{
    std::uint32_t size = 0;
    if (const ErrorCode error = channel.ReadCount(size)) return error;
    // The buffer gets its size first, because ReadBytes is given no count of its own. If the count
    // cannot be read, the buffer stays as it was.
    bytes.resize(size);
    return channel.ReadBytes(bytes);
}

ErrorCode WritePreferences(VM::OChannel& channel)
{
    const PreferenceBlob& blob = ProjectState<PreferenceBlob>();
    // The version precedes the block, and ReadPreferences must take them in the same order.
    const ErrorCode error = channel.Write(blob.version);
    return error != NoError ? error : WriteBlock(channel, blob.bytes);
}

ErrorCode ReadPreferences(VM::IChannel& channel)
{
    PreferenceBlob& blob = ProjectState<PreferenceBlob>();
    channel.Read(blob.version);
    return ReadBlock(channel, blob.bytes);
}

/// For each subtype its code, and a block with what its hooks wrote.
ErrorCode WriteElementData(VM::OChannel& channel)
{
    for (const Installations::Subtype& subtype : Module::Get().GetInstallations().subtypes) {
        const std::optional<Elvo::Tool> tool = Toolbox::Get().GetTool(subtype.record.code);
        // A subtype without hooks or without a tool leaves no trace in the section, not even its
        // code.
        if (!subtype.hooks || !tool) continue;

        // The hooks write to memory first, since the length must be known before the bytes go out.
        // If they fail, nothing of this subtype has reached the channel.
        VM::OMemChannel data;
        if (const ErrorCode error =
                subtype.hooks->WriteElementData(data, Toolbox::Get().GetToolUnID(*tool).main))
            return error;
        if (const ErrorCode error = channel.Write(subtype.record.code)) return error;
        if (const ErrorCode error = WriteBlock(channel, data.GetData())) return error;
    }
    return NoError;
}

ErrorCode ReadElementData(VM::IChannel& channel)
{
    // No number of entries is stored; the section ends where the channel has nothing left.
    while (channel.GetAvailable() > 0) {
        std::uint32_t code = 0;
        VM::Bytes bytes;
        channel.Read(code);
        // The block is taken off the channel before the subtype is looked up, so that skipping an
        // unknown code still leaves the channel at the next entry.
        if (const ErrorCode error = ReadBlock(channel, bytes)) return error;

        const Installations::Subtype* subtype = Module::Get().GetInstallations().FindSubtype(code);
        if (!subtype || !subtype->hooks) continue;
        // The hooks read from a channel of their own that holds just this block, so reading too
        // little or too much cannot shift the entries that follow.
        VM::IMemChannel data(bytes);
        if (const ErrorCode error = subtype->hooks->ReadElementData(data)) return error;
    }
    return NoError;
}

const FileSections sections{
    {"preferences", &WritePreferences, &ReadPreferences, -1},
    {"element data", &WriteElementData, &ReadElementData, 1},
};

}  // namespace
}  // namespace Standin
