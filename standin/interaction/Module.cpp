#include "standin/interaction/Module.h"

#include "host/core/FourCC.h"
#include "host/elements/Symb.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/elements/Toolbox.h"
#include "standin/interaction/HostFunctions.h"
#include "standin/interaction/PointInput.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>

namespace Standin {
namespace {

/// What the host tells the module of itself when it asks who the module is.
const VersionInfo HostVersion{3001, "INT", "FULL"};

template <class Function>
Function& FindExport(const std::shared_ptr<void>& library, const char* name)
{
    void* address = dlsym(library.get(), name);
    if (!address) throw ScriptError(fmt::format("the module does not export {}", name));
    return *reinterpret_cast<Function*>(address);
}

void Require(ErrorCode result, std::string_view step)
{
    if (result != NoError) throw ScriptError(fmt::format("the module failed to {} (error {})", step, result));
}

}  // namespace

Installations::Menu* Installations::FindMenu(std::int16_t listId)
{
    const auto found = std::ranges::find(menus, listId, &Menu::listId);
    return found == menus.end() ? nullptr : &*found;
}

Installations::Subtype* Installations::FindSubtype(std::uint32_t code)
{
    const auto found =
        std::ranges::find(subtypes, code, [](const Subtype& subtype) { return subtype.record.code; });
    return found == subtypes.end() ? nullptr : &*found;
}

Module& Module::Get()
{
    return RunState<Module>();
}

void Module::Load(const std::filesystem::path& file)
{
    // The code stays mapped after closing, because the project may still hold objects of the module's
    // classes.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NODELETE);
    if (!handle) throw ScriptError(fmt::format("cannot load the module: {}", dlerror()));
    library.reset(handle, &dlclose);

    try {
        Start();
    } catch (...) {
        Unload();
        throw;
    }
}

void Module::Start()
{
    Require(FindExport<decltype(SetImportedFuncAddrs)>(library, "SetImportedFuncAddrs")(&GetHostFunctions()),
            "take the function table");
    Require(FindExport<decltype(GetExportedFuncAddrs)>(library, "GetExportedFuncAddrs")(&entryPoints),
            "name its entry points");
    if (entryPoints.interfaceVersion != AddOnInterfaceVersion)
        throw ScriptError("the module was built for another version of the host");

    AddOnIdentityRecord identity{.hostVersion = HostVersion};
    if (entryPoints.reportAddOnIdentity(identity) != static_cast<ErrorCode>(AddOnKind::Normal))
        throw ScriptError("the module cannot run with this host");

    Require(entryPoints.declareAddOnFeatures(), "declare its features");
    started = true;
    Require(entryPoints.startAddOn(), "start");
}

void Module::Unload()
{
    if (std::exchange(started, false)) entryPoints.releaseAddOn();
    deferredCalls.clear();
    installations = {};
    entryPoints = {};
    library.reset();
}

MEPCallbackInterface& Module::RequireCallbacks() const
{
    if (!installations.callbacks)
        throw ScriptError("the module has registered no building-services callbacks");
    return *installations.callbacks;
}

APIExtendedSymbolInterface* Module::FindHooks(const BexelElem::Symb& element)
{
    if (!element.IsExtended()) return nullptr;
    const std::optional<Elvo::Tool> tool = Toolbox::Get().GetToolOfUnID(element.GetCreatorToolUnID());
    const Installations::Subtype* subtype = tool ? installations.FindSubtype(tool->GetSubtype()) : nullptr;
    return subtype && subtype->extended ? subtype->hooks : nullptr;
}

void Module::Call(const std::function<void()>& callback)
{
    struct Frame {
        int& depth;
        ~Frame()
        {
            if (--depth == 0) PointInput::Get().EndOperation();
        }
    } frame{++callDepth};

    try {
        callback();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& failure) {
        throw ScriptError(fmt::format("the module failed: {}", failure.what()));
    }
}

ErrorCode Module::CallService(std::uint32_t code, int version, const std::any& parameter,
                              const std::any& result)
{
    const auto service = installations.services.find({code, version});
    if (service == installations.services.end() || !service->second)
        throw ScriptError(fmt::format("the module does not offer the service {}", VM::FourCCText(code)));

    ErrorCode answer = NoError;
    Call([&] { answer = service->second(parameter, result); });
    return answer;
}

void Module::Send(HostEvent event)
{
    // A change of window is a class of its own, which a handler of all project events does not receive.
    const HostEventMask mask = MaskOf(event);
    for (const auto& [events, handler] : installations.notificationHandlers) {
        const bool wanted =
            events == AllHostEvents ? event != HostEvent::WindowChanged : (events & mask) != 0;
        if (wanted) Call([&, notify = handler] { notify(mask); });
    }
}

void Module::SendAttributeEvent(BexelAttr::AttributeType type, const std::vector<std::int16_t>& indices)
{
    const auto& observers = installations.attributeObservers;
    for (AttributeEventObserver* observer : std::vector(observers))
        if (std::ranges::count(observers, observer) > 0) observer->OnAttributeEvent(type, indices);
}

bool Module::RunNextDeferredCall()
{
    if (deferredCalls.empty()) return false;
    const std::function<void()> call = std::move(deferredCalls.front());
    deferredCalls.pop_front();
    Call(call);
    return true;
}

void Module::RunDeferredCalls()
{
    while (RunNextDeferredCall()) {
    }
}

}  // namespace Standin
