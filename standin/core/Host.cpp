/*
 * Runs one host at a time and owns its current project. Other code takes part through hooks, which
 * Announce runs at each stage, and reaches the run and the project through Host::Current. The
 * order of stages therefore matters: a project must be current while its hooks run, and `current`
 * must be set from before the first run state is made until after the last is cleared.
 */
#include "standin/core/Host.h"

#include "host/core/Exceptions.h"
#include "standin/core/FlagStore.h"
#include "standin/core/ScriptError.h"
#include "standin/database/ProjectFile.h"
#include "standin/database/Record.h"
#include "standin/script/Transcript.h"

namespace Standin {
namespace {

Host* current = nullptr;

/// Without a transcript nobody hears of a step, so its changes are not even listed.
std::unique_ptr<Document> MakeDocument(const HostOptions& options)
{
    auto document = std::make_unique<Document>();
    if (options.transcript)
        document->journal.SetStepListener([](const std::string& name, const std::vector<Change>& changes) {
            RunState<Transcript>().Step("step", name, changes);
        });
    return document;
}

}  // namespace

// The parameter has been moved from, so the document is made from the member, which is declared
// first and thus ready.
Host::Host(HostOptions options) : options(std::move(options)), document(MakeDocument(this->options))
{
    if (current) throw VM::InternalErrorException("the stand-in is running already");
    // Set before the state is made, because FlagStore's constructor asks Host::Current for its
    // options.
    current = this;
    try {
        state.Get<Transcript>();
        state.Get<FlagStore>();
        Announce(Stage::RunStarted);
        Announce(Stage::ProjectCreated);
        Announce(Stage::ProjectNew);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup must
        // happen here.
        Shutdown();
        throw;
    }
}

Host::~Host()
{
    Announce(Stage::ProjectClosing);
    Announce(Stage::RunEnding);
    Shutdown();
}

void Host::Shutdown()
{
    reverted.clear();
    // Stops step reports first, since the listener would otherwise fetch the transcript from a
    // state that is being cleared.
    document->journal.StopListening();
    state.Clear();
    document->state.Clear();
    document.reset();
    Ledra::Record::ResetDatabase();
    // Clears again whatever the teardown above may have created through RunState. Until then
    // `current` stays set, so that such calls still find the host.
    state.Clear();
    current = nullptr;
}

bool Host::IsRunning()
{
    return current != nullptr;
}

Host& Host::Current()
{
    if (!current) throw VM::InternalErrorException("the stand-in is not running");
    return *current;
}

void Host::Announce(Stage stage)
{
    // Collected and sorted once, at the first announcement; hooks registered after that are not
    // run.
    static const std::vector<StageHook> hooks = StageHooks::InOrder();
    for (const StageHook& hook : hooks)
        if (hook.stage == stage) hook.run();
}

void Host::NewProject(bool reset)
{
    Announce(Stage::ProjectClosing);
    reverted.clear();
    document = MakeDocument(options);
    Announce(Stage::ProjectCreated);
    Announce(reset ? Stage::ProjectReset : Stage::ProjectNew);
}

void Host::OpenProject(const std::filesystem::path& file)
{
    // The file is read with its project current, but the old one is not closed until the file proves sound.
    auto other = MakeDocument(options);
    other->file = file;
    std::swap(document, other);
    try {
        ReadProjectFile(file);
        Announce(Stage::ProjectRead);
    } catch (...) {
        std::swap(document, other);
        throw;
    }
    // Brings the old project back, so that the closing hooks find it current.
    std::swap(document, other);

    Announce(Stage::ProjectClosing);
    reverted.clear();
    std::swap(document, other);
    // The old project goes last, so that whatever the opening looks at in the new one is still in the cache.
    Announce(Stage::ProjectOpened);
}

void Host::SaveProject(const std::filesystem::path& file)
{
    // Runs before writing, so that what the hooks change still reaches the file. If writing
    // throws, the project keeps its former path.
    Announce(Stage::BeforeSave);
    WriteProjectFile(file);
    document->file = file;
    Announce(Stage::AfterSave);
}

void Host::Undo()
{
    Conclude("undo", document->journal.Undo());
}

void Host::Redo()
{
    Conclude("redo", document->journal.Redo());
}

void Host::Conclude(const std::string& verb, std::optional<std::vector<Change>> changes)
{
    if (!changes) throw ScriptError("there is nothing to " + verb);
    // Stored before the announcement, whose hooks read it through GetReverted.
    reverted = std::move(*changes);
    state.Get<Transcript>().Step(verb, document->journal.GetRevertedName(), reverted);
    Announce(Stage::AfterUndoRedo);
}

}  // namespace Standin

Ledra::IdSpace& Ledra::GetProjectIdSpace()
{
    // Ids come from whichever project is current, so while OpenProject reads a file they come from
    // the new one.
    return Standin::CurrentJournal();
}
