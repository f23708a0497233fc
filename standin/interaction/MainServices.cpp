#include "standin/interaction/MainServices.h"

#include "host/elements/Attributes.h"
#include "host/elements/Symb.h"
#include "standin/core/Host.h"
#include "standin/database/CurrentUser.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/elements/SymbolShape.h"
#include "standin/elements/Toolbox.h"
#include "standin/interaction/Feedback.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Switches.h"
#include "standin/interaction/Views.h"
#include "standin/library/PartLibrary.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

class Modra::Sight {};

namespace Standin {
namespace {

class ModuleCommand final : public UndoableCommand {
public:
    explicit ModuleCommand(std::string name) : command(std::move(name)) {}

    void Complete() override { command.Complete(); }

private:
    Command command;
};

/// The building-services support add-on, which publishes the ids of the base parts.
class SupportAddOn final : public LoadedAddOn {
public:
    static constexpr int Version = 4;
    static constexpr int OutdatedVersion = 3;

    int GetVersion() const override
    {
        return RunState<Switches>().outdatedSupportAddOn ? OutdatedVersion : Version;
    }

    std::optional<VM::UnID> ReadLibraryPartId(std::int16_t resourceId) const override
    {
        const Part* part = PartLibrary::Get().FindSupportBase(resourceId);
        return part ? std::optional(part->GetId()) : std::nullopt;
    }
};

Installations& Installed()
{
    return Module::Get().GetInstallations();
}

template <class Observer>
void AddOnce(std::vector<Observer*>& observers, Observer& observer)
{
    if (std::ranges::count(observers, &observer) == 0) observers.push_back(&observer);
}

}  // namespace

MainServices& MainServices::Get()
{
    return RunState<MainServices>();
}

void MainServices::RegisterMEPCallbacks(MEPCallbackInterface* callbacks)
{
    Installed().callbacks = callbacks;
}

void MainServices::AddAttributeObserver(AttributeEventObserver& observer)
{
    AddOnce(Installed().attributeObservers, observer);
}

void MainServices::RemoveAttributeObserver(AttributeEventObserver& observer)
{
    std::erase(Installed().attributeObservers, &observer);
}

void MainServices::AddCommandObserver(MEPCommandEventObserver& observer)
{
    AddOnce(Installed().commandObservers, observer);
}

void MainServices::RemoveCommandObserver(MEPCommandEventObserver& observer)
{
    std::erase(Installed().commandObservers, &observer);
}

void MainServices::DeferCall(std::function<void()> call)
{
    Module::Get().Defer(std::move(call));
}

std::unique_ptr<UndoableCommand> MainServices::CreateCommand(CommandCode, const VM::UniString& name)
{
    return std::make_unique<ModuleCommand>(name);
}

BulkSwitches MainServices::ExchangeBulkSwitches(BulkSwitches switches)
{
    return std::exchange(bulkSwitches, switches);
}

void MainServices::UpdateView(ViewUpdate step)
{
    if (step == ViewUpdate::Begin) ++openBrackets;
    if (step == ViewUpdate::End) --openBrackets;
}

void MainServices::RefreshLayerVisibility()
{
    RedrawInputFeedback();
}

void MainServices::NotifyElementsInserted(const ElementList& elements)
{
    for (const auto& element : elements)
        ModelDatabase::Get().NotifyElement(element, Elvo::ElementNotification::Changed);
}

void MainServices::HighlightElements(const ElementList& elements)
{
    Views::Get().highlighted = elements;
}

void MainServices::RemoveHighlight()
{
    Views::Get().highlighted.clear();
}

void MainServices::Zoom3DToElements(const ElementList& elements)
{
    Views::Get().zoomedElements = elements;
}

Modra::Camera MainServices::GetCamera() const
{
    return Views::Get().GetCamera();
}

const Modra::Sight& MainServices::GetSight() const
{
    return RunState<Modra::Sight>();
}

void MainServices::BeginSelectionChange()
{
    ++openBrackets;
    ++openSelectionChanges;
    changingSelection = &Selection::Get();
}

void MainServices::ClearSelection()
{
    Selection::Get().Clear();
}

void MainServices::AddToSelection(const Ledra::ConstRef<Elvo::GeneralElem>& element)
{
    (changingSelection ? *changingSelection : Selection::Get()).Select(element);
}

void MainServices::EndSelectionChange()
{
    --openBrackets;
    if (openSelectionChanges > 0 && --openSelectionChanges == 0) changingSelection = nullptr;
}

void MainServices::UpdateSelection()
{
    Selection::Get().Prune();
}

HostServices::ElementList MainServices::GetSelectedElements() const
{
    const auto selected = Selection::Get().GetElements();
    return {selected.begin(), selected.end()};
}

bool MainServices::GetConnectionSnapping() const
{
    return PointInput::Get().options.connectionSnapping;
}

void MainServices::SetConnectionSnapping(bool enabled)
{
    PointInput::Get().options.connectionSnapping = enabled;
}

DirectionLines MainServices::GetDirectionLines() const
{
    return PointInput::Get().options.directionLines;
}

void MainServices::SetDirectionLines(DirectionLines lines)
{
    PointInput::Get().options.directionLines = lines;
}

void MainServices::SetInputDirection(const VM::Coord3& /*point*/, double angle)
{
    PointInput::Get().options.direction = angle;
}

void MainServices::SetInputHint(InputHint hint)
{
    PointInput::Get().options.hint = hint;
}

NeigData MainServices::GetCurrentSnap() const
{
    return PointInput::Get().GetSnap();
}

void MainServices::MoveInputPosition(const VM::Coord3& point)
{
    PointInput::Get().MoveCursorTo(point);
}

void MainServices::RedrawInputFeedback()
{
    PointInput::Get().Redraw();
}

void MainServices::ShowGuideLine(const VM::Coord3& from, const VM::Coord3& to)
{
    Feedback::Get().ShowGuideLine(from, to);
}

void MainServices::RemoveGuideLine(const VM::Coord3& from, const VM::Coord3& to)
{
    Feedback::Get().RemoveGuideLine(from, to);
}

bool MainServices::IsPolygonInputWanted() const
{
    return RunState<Switches>().polygonInput;
}

std::optional<PolygonDetails> MainServices::InputPolygon(const VM::Coord3& start)
{
    return PointInput::Get().InputPolygon(start);
}

Elvo::Tool MainServices::GetCurrentTool() const
{
    return Toolbox::Get().GetCurrentTool();
}

void MainServices::SetCurrentTool(const Elvo::Tool& tool)
{
    Toolbox::Get().SetCurrentTool(tool);
}

const Librix::LibrarySet* MainServices::GetLibrarySet() const
{
    return &LoadedLibrary::Get();
}

VM::UnID MainServices::GetPlainObjectSubtype() const
{
    return PartLibrary::Get().GetPlainObjectSubtype().GetId();
}

VM::Coord2 MainServices::MeasureElement(const Ledra::ConstRef<BexelElem::Symb>& element) const
{
    const Coord3 point = MeasuringPointOf(*element);
    return {point.x, point.y};
}

void MainServices::ShowLibraryManager()
{
    RunState<Transcript>().Print("The library manager opens.");
}

const LoadedAddOn* MainServices::FindAddOn(const AddOnIdentifier& identifier) const
{
    const bool loaded = identifier == SupportAddOnIdentifier && RunState<Switches>().supportAddOn;
    return loaded ? &RunState<SupportAddOn>() : nullptr;
}

bool MainServices::DoNewElementsJoinGroups() const
{
    return RunState<Switches>().joinGroups;
}

bool MainServices::AreGroupsSuspended() const
{
    return RunState<Switches>().suspendGroups;
}

bool MainServices::IsMergeRunning() const
{
    return RunState<Switches>().mergeRunning;
}

std::int16_t MainServices::GetCurrentUser() const
{
    return static_cast<std::int16_t>(RunState<CurrentUser>().id);
}

VM::UniString MainServices::GetUserName(std::int16_t user) const
{
    return fmt::format("User {}", user);
}

bool MainServices::HasAccessRight(AccessRight) const
{
    return RunState<Switches>().markUpRights;
}

bool MainServices::IsLayerExcluded(std::int16_t layer) const
{
    return AttributeSet::Current().LayerHasFlag(layer, BexelAttr::Layer::Hidden);
}

void MainServices::SignalFailure()
{
    RunState<Transcript>().Print("The host beeps.");
}

}  // namespace Standin
