#pragma once

#include "host/services/AddOnRecords.h"
#include "host/services/FunctionTable.h"
#include "host/services/HostObservers.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class APIExtendedSymbolInterface;
class MEPCallbackInterface;

namespace Standin {

/// What the module has declared and installed.
struct Installations {
    struct Menu {
        std::int16_t listId = 0;
        MenuHandler handler = nullptr;
        std::uint32_t flags = 0;
    };
    struct Subtype {
        ElementSubtypeRecord record;
        bool extended = false;
        SubtypeHandler handler;
        APIExtendedSymbolInterface* hooks = nullptr;
    };

    std::vector<Menu> menus;
    std::vector<Subtype> subtypes;
    std::map<std::pair<std::uint32_t, int>, ServiceHandler> services;
    std::map<HostEventMask, NotificationHandler> notificationHandlers;
    MEPCallbackInterface* callbacks = nullptr;
    std::vector<AttributeEventObserver*> attributeObservers;
    std::vector<MEPCommandEventObserver*> commandObservers;

    /// Null when there is none.
    Menu* FindMenu(std::int16_t listId);
    Subtype* FindSubtype(std::uint32_t code);
};

/// The loaded add-on, and the host's ways of calling it.
class Module {
public:
    static Module& Get();

    /// Throws ScriptError when the module cannot be opened, or refuses to start.
    void Load(const std::filesystem::path& file);
    void Unload();

    Installations& GetInstallations() { return installations; }
    /// Null while the module has registered none.
    MEPCallbackInterface* GetCallbacks() const { return installations.callbacks; }
    /// Throws ScriptError when it has not.
    MEPCallbackInterface& RequireCallbacks() const;
    /// Null for an element that is not one of the module's.
    APIExtendedSymbolInterface* FindHooks(const BexelElem::Symb& element);

    /// Runs a callback that may ask for input. What the module throws becomes a ScriptError.
    void Call(const std::function<void()>& callback);
    /// Throws ScriptError when the module does not offer the service.
    ErrorCode CallService(std::uint32_t code, int version, const std::any& parameter = {},
                          const std::any& result = {});
    void Send(HostEvent event);
    void SendAttributeEvent(BexelAttr::AttributeType type, const std::vector<std::int16_t>& indices);

    void Defer(std::function<void()> call) { deferredCalls.push_back(std::move(call)); }
    /// False when none was waiting.
    bool RunNextDeferredCall();
    void RunDeferredCalls();

private:
    void Start();

    std::shared_ptr<void> library;
    AddOnEntryPoints entryPoints;
    bool started = false;
    Installations installations;
    std::deque<std::function<void()>> deferredCalls;
    int callDepth = 0;
};

}  // namespace Standin
