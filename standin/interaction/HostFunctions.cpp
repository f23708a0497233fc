#include "standin/interaction/HostFunctions.h"

#include "host/core/Channel.h"
#include "host/core/FourCC.h"
#include "host/core/Log.h"
#include "host/database/Object.h"
#include "host/dialogs/ProgressWindow.h"
#include "host/elements/Attributes.h"
#include "host/elements/FloorStructure.h"
#include "host/services/ElementTypeService.h"
#include "standin/core/Host.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Stories.h"
#include "standin/elements/Toolbox.h"
#include "standin/interaction/Feedback.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/ServiceRoot.h"
#include "standin/interaction/Snapping.h"
#include "standin/interaction/Switches.h"
#include "standin/interaction/Views.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Standin {
namespace {

Installations& Installed()
{
    return Module::Get().GetInstallations();
}

/// Only what has been declared can be given a handler.
template <class Entry, class Value>
ErrorCode Install(Entry* declared, Value Entry::*slot, Value value)
{
    if (!declared) return ErrParam;
    declared->*slot = std::move(value);
    return NoError;
}

ErrorCode RegisterMenu(std::int16_t menuListId, std::int16_t /*promptListId*/)
{
    if (Installed().FindMenu(menuListId)) return ErrParam;
    Installed().menus.push_back({menuListId});
    return NoError;
}

ErrorCode RegisterElementSubtype(const ElementSubtypeRecord& record)
{
    if (Installed().FindSubtype(record.code)) return ErrParam;
    Installed().subtypes.push_back({record});
    return Toolbox::Get().GetTool(record.code) ? NoError : Toolbox::Get().Register(record.code);
}

ErrorCode DeclareExtendedSubtype(std::uint32_t code)
{
    return Install(Installed().FindSubtype(code), &Installations::Subtype::extended, true);
}

ErrorCode RegisterSupportedService(std::uint32_t code, int version)
{
    return Installed().services.try_emplace({code, version}).second ? NoError : ErrParam;
}

ErrorCode InstallMenuHandler(AddOnToken, std::int16_t menuListId, MenuHandler handler)
{
    return Install(Installed().FindMenu(menuListId), &Installations::Menu::handler, handler);
}

ErrorCode InstallSubtypeHandler(AddOnToken, std::uint32_t code, SubtypeHandler handler)
{
    return Install(Installed().FindSubtype(code), &Installations::Subtype::handler, std::move(handler));
}

ErrorCode InstallElementHooks(AddOnToken, std::uint32_t code, APIExtendedSymbolInterface& hooks)
{
    return Install(Installed().FindSubtype(code), &Installations::Subtype::hooks, &hooks);
}

ErrorCode InstallServiceHandler(AddOnToken, std::uint32_t code, int version, ServiceHandler handler)
{
    const auto declared = Installed().services.find({code, version});
    if (declared == Installed().services.end()) return ErrParam;
    declared->second = handler;
    return NoError;
}

ErrorCode InstallNotificationHandler(AddOnToken, HostEventMask events, NotificationHandler handler)
{
    Installed().notificationHandlers[events] = handler;
    return NoError;
}

ErrorCode IsServiceSupported(const AddOnIdentifier& addOn, std::uint32_t code, int version)
{
    const bool loaded = addOn == SupportAddOnIdentifier && RunState<Switches>().supportAddOn;
    return loaded && code == VM::FourCC("MEPS") && version == 1 ? NoError : ErrParam;
}

class ElementTypes final : public ElementTypeService {
public:
    std::optional<Elvo::Tool> GetTool(std::uint32_t typeCode) const override
    {
        if (typeCode != Elvo::GetTypeCode(Elvo::ElementType::Symb)) return std::nullopt;
        return Toolbox::ObjectTool;
    }

    std::optional<ElementTypeDescriptor> GetDescriptor(Elvo::ElementType type) const override
    {
        using enum Elvo::ElementType;
        if (type == None) return std::nullopt;
        const bool isSolid =
            type == Wall || type == Slab || type == Column || type == Beam || type == CurtainWall;
        return ElementTypeDescriptor{.takesPartInCollisions = isSolid};
    }
};

ErrorCode DatabaseControl(DatabaseRequest request, DatabaseInfo& info)
{
    Views& views = Views::Get();
    switch (request) {
    case DatabaseRequest::GetCurrentDatabase: info.type = views.database; return NoError;
    case DatabaseRequest::GetCurrentWindow: info.type = views.window; return NoError;
    case DatabaseRequest::ChangeCurrentDatabase:
        if (info.type == DatabaseType::None) break;
        views.database = info.type;
        return NoError;
    }
    return ErrParam;
}

struct InterfaceRequests {
    ErrorCode operator()(const Interface::InterruptInput&) const
    {
        PointInput::Get().Interrupt();
        return NoError;
    }

    /// A press of Stop is answered once: left standing, it would cancel the next long work as well.
    ErrorCode operator()(const Interface::ProcessPendingEvents&) const
    {
        if (!Panko::ProgressWindow::IsCanceled()) return NoError;
        VMUtils::TTClearCanceled();
        return Interface::UserBreak;
    }

    ErrorCode operator()(const Interface::GetMenuItemFlags& request) const
    {
        const Installations::Menu* menu = Find(request.item);
        if (!menu) return ErrParam;
        request.flags = menu->flags;
        return NoError;
    }

    ErrorCode operator()(const Interface::SetMenuItemFlags& request) const
    {
        return Install(Find(request.item), &Installations::Menu::flags, request.flags);
    }

    /// Each of the module's menus holds one command.
    static Installations::Menu* Find(const Interface::MenuItem& item)
    {
        return item.index == 1 ? Installed().FindMenu(item.menuListId) : nullptr;
    }
};

ErrorCode ZoomTo(const VM::Box2& box)
{
    Views::Get().zoomBox = box;
    return NoError;
}

ErrorCode GetProjectInfo(ProjectInfo& info)
{
    info.shared = RunState<Switches>().sharedProject;
    return NoError;
}

ErrorCode GetStoryInfo(StoryInfo& info)
{
    const auto stories = GetStories();
    if (!stories || stories->GetFloors().empty()) return ErrParam;

    info = {stories->GetFloors().front().number, GetCurrentStory()};
    for (const Elvo::Floor& floor : stories->GetFloors()) info.stories.push_back({floor.name, floor.level});
    return NoError;
}

ErrorCode GetSpecialFolder(SpecialFolderInfo& info)
{
    const Switches& switches = RunState<Switches>();
    if (info.folder == SpecialFolder::ImportedParts) {
        info.path = switches.partFolder;
        return info.path.empty() ? ErrNotFound : NoError;
    }
    info.path = switches.applicationFolder;
    if (info.path.empty()) info.path = Host::Current().GetOptions().module.parent_path();
    return NoError;
}

ErrorCode GetAttribute(AttributeRecord& record)
{
    const AttributeSet& attributes = AttributeSet::Current();
    const auto attribute = record.index != 0 ? attributes.Get(record.type, record.index)
                                             : attributes.FindByName(record.type, record.name);
    if (!attribute) return Atrix::ErrAttributeNotFound;
    record = {record.type, attribute->GetIndex(), attribute->GetName(), attribute->GetFlags()};
    return NoError;
}

ErrorCode CreateAttribute(AttributeRecord& record)
{
    if (record.type != BexelAttr::idLayer) return ErrParam;

    const auto layer = Ledra::New<BexelAttr::Layer>();
    layer->SetName(record.name);
    layer->SetFlags(record.flags);
    if (const ErrorCode error = AttributeSet::Current().Add(layer)) {
        Ledra::Delete(layer);
        return error;
    }
    record.index = layer->GetIndex();
    AttributeSet::Current().Announce(record.type, {record.index});
    return NoError;
}

ErrorCode ModifyAttribute(const AttributeRecord& record)
{
    const auto attribute = AttributeSet::Current().Get(record.type, record.index);
    if (!attribute) return Atrix::ErrAttributeNotFound;
    attribute->SetName(record.name);
    attribute->SetFlags(record.flags);
    AttributeSet::Current().Announce(record.type, {record.index});
    return NoError;
}

ErrorCode GetSelection(SelectionInfo& info)
{
    const auto count = static_cast<int>(Selection::Get().GetElements().size());
    info = {count > 0 ? SelectionInfo::Kind::Elements : SelectionInfo::Kind::Empty, count};
    return NoError;
}

bool FindNeigAtPoint(const VM::Coord2& point, const NeigStore& filter, NeigData& record)
{
    const std::vector<Snap> snaps = FindSnaps({point}, SnapSpace::Plan, &filter);
    auto next = snaps.begin();
    if (record.IsValid()) {
        next = std::ranges::find_if(
            snaps, [&](const Snap& snap) { return snap.record.GetElem() == record.GetElem(); });
        if (next != snaps.end()) ++next;
    }
    if (next == snaps.end()) return false;
    record = next->record;
    return true;
}

ErrorCode SearchLibraryPart(LibraryPartRecord& record)
{
    VM::UnID id;
    if (const ErrorCode error = id.ConvertFromString(record.ownUnID)) return error;

    const LoadedLibrary& library = LoadedLibrary::Get();
    const Librix::LibPart* part =
        id.revision.IsNull() ? library.SearchAnySymbolByMainID(id.main) : library.SearchSymbolByUnID(id);
    if (!part) return ErrParam;
    record.parentUnID = part->parent.ConvertToString();
    return NoError;
}

ErrorCode WriteReport(AddOnToken, const VM::UniString& text)
{
    VM::WriteReport(text);
    return NoError;
}

ErrorCode GetPreferences(AddOnToken, PreferenceBlob& blob)
{
    blob = ProjectState<PreferenceBlob>();
    blob.platform = VM::PlatformSign::LittleEndian;
    return NoError;
}

ErrorCode SetPreferences(AddOnToken, const PreferenceBlob& blob)
{
    ProjectState<PreferenceBlob>() = blob;
    return NoError;
}

constexpr HostFunctionTable Functions{
    .token = AddOnToken{1},
    .registerMenu = &RegisterMenu,
    .registerElementSubtype = &RegisterElementSubtype,
    .declareExtendedSubtype = &DeclareExtendedSubtype,
    .finishRegistration = [] { return NoError; },
    .registerSupportedService = &RegisterSupportedService,
    .installMenuHandler = &InstallMenuHandler,
    .installSubtypeHandler = &InstallSubtypeHandler,
    .installElementHooks = &InstallElementHooks,
    .installServiceHandler = &InstallServiceHandler,
    .installNotificationHandler = &InstallNotificationHandler,
    .getServiceRoot = []() -> HostServiceRoot* { return &RunState<ServiceRoot>(); },
    .getInputService = []() -> InputService* { return &PointInput::Get(); },
    .getFeedbackService = []() -> FeedbackService* { return &Feedback::Get(); },
    .getElementTypeService = []() -> ElementTypeService* { return &RunState<ElementTypes>(); },
    .isServiceSupported = &IsServiceSupported,
    .getDatabaseObject = [](DatabaseSelector) -> Elvo::ElementDatabase* { return &ModelDatabase::Get(); },
    .databaseControl = &DatabaseControl,
    .interfaceControl =
        [](const Interface::Request& request) { return std::visit(InterfaceRequests{}, request); },
    .viewControl = &ZoomTo,
    .getProjectInfo = &GetProjectInfo,
    .getStoryInfo = &GetStoryInfo,
    .getSpecialFolder = &GetSpecialFolder,
    .getAttribute = &GetAttribute,
    .createAttribute = &CreateAttribute,
    .modifyAttribute = &ModifyAttribute,
    .getSelection = &GetSelection,
    .findNeigAtPoint = &FindNeigAtPoint,
    .searchLibraryPart = &SearchLibraryPart,
    .writeReport = &WriteReport,
    .getPreferences = &GetPreferences,
    .setPreferences = &SetPreferences,
};

}  // namespace

const HostFunctionTable& GetHostFunctions()
{
    return Functions;
}

}  // namespace Standin
