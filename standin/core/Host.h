#pragma once

#include "standin/core/Registry.h"
#include "standin/core/StateBag.h"
#include "standin/database/Journal.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Standin {

struct HostOptions {
    /// The module's shared object.
    std::filesystem::path module;
    /// Where the flags are kept between runs; empty for nowhere.
    std::filesystem::path settingsFile;
    /// Names and values, set before the module loads.
    std::vector<std::pair<std::string, std::string>> flags;
    /// Null for a quiet run.
    std::ostream* transcript = nullptr;
    /// Whether the transcript goes to a terminal, where a progress line can be redrawn.
    bool terminal = false;
};

/// The moments of a run at which other folders have work to do.
enum class Stage {
    RunStarted,      // there is an empty project, not yet furnished: load the module
    ProjectCreated,  // a new project is current: give it its default stories and attributes
    ProjectNew,      // after ProjectCreated: tell the module
    ProjectReset,    // in place of ProjectNew, for `new reset`
    ProjectRead,     // a file has been read into the current project: throw ScriptError to refuse it
    ProjectOpened,   // the project that was read has replaced the old one: tell the module
    ProjectClosing,  // the old project is current for the last time
    BeforeSave,
    AfterSave,
    AfterUndoRedo,  // Host::GetReverted says what changed
    ActionDone,     // an action has ended and nothing waits: run the deferred calls
    RunEnding,      // after ProjectClosing: unload the module
};

struct StageHook {
    Stage stage;
    void (*run)();
    int order = 0;
};
using StageHooks = Registered<StageHook>;

/// One project: its objects with their history, and whatever else goes when it is closed.
struct Document {
    Journal journal;
    StateBag state;
    /// Empty until it is saved or opened.
    std::filesystem::path file;
};

/// One run of the stand-in, from loading the module to unloading it. There is one at a time.
class Host {
public:
    /// Loads the module and starts a new project. Throws ScriptError when it cannot.
    explicit Host(HostOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static bool IsRunning();
    static Host& Current();

    const HostOptions& GetOptions() const { return options; }
    StateBag& GetState() { return state; }
    Document& GetDocument() { return *document; }

    /// These throw ScriptError when they fail, and then leave the open project as it was.
    void NewProject(bool reset = false);
    void OpenProject(const std::filesystem::path& file);
    void SaveProject(const std::filesystem::path& file);
    void Undo();
    void Redo();

    /// What the latest undo or redo did.
    const std::vector<Change>& GetReverted() const { return reverted; }
    void Announce(Stage stage);

private:
    void Shutdown();
    void Conclude(const std::string& verb, std::optional<std::vector<Change>> changes);

    HostOptions options;
    StateBag state;
    std::unique_ptr<Document> document;
    std::vector<Change> reverted;
};

/// The run's one T, default-constructed on first use.
template <class T>
T& RunState()
{
    return Host::Current().GetState().Get<T>();
}

/// The open project's one T, default-constructed on first use. Undo does not cover it.
template <class T>
T& ProjectState()
{
    return Host::Current().GetDocument().state.Get<T>();
}

inline Journal& CurrentJournal()
{
    return Host::Current().GetDocument().journal;
}

}  // namespace Standin
