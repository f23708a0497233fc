// Merging another user's work, which arrives as their saved copy of the project.

#include "host/database/Delta.h"
#include "host/elements/FloorStructure.h"
#include "standin/commands/ElementCommand.h"
#include "standin/core/Host.h"
#include "standin/database/Journal.h"
#include "standin/database/ProjectFile.h"
#include "standin/database/Record.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ElementPorts.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/Switches.h"
#include "standin/partfiles/AddedParts.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Standin {
namespace {

using Ledra::IdSpace;
using Objects = Ledra::ConstRefList<Ledra::Object>;

/// While it lives, the host answers that a merge is running.
class RunningMerge {
public:
    RunningMerge() { RunState<Switches>().mergeRunning = true; }
    RunningMerge(const RunningMerge&) = delete;
    RunningMerge& operator=(const RunningMerge&) = delete;
    ~RunningMerge() { RunState<Switches>().mergeRunning = false; }
};

/// Objects are matched by id, and two users who both add objects give out the same ids.
bool HaveCommonOrigin(const IdSpace& theirs, const IdSpace& incoming)
{
    const auto agrees = [](const auto& object) {
        const auto ours = CurrentJournal().Rebind(object);
        return !ours || ours.GetClassInfo() == object.GetClassInfo();
    };
    return theirs.Rebind(GetStories()) && std::ranges::all_of(incoming.GetObjects(), agrees);
}

/// Takes their version of the elements. Ours of the neighbours come along with the connections to them, so
/// that the delta tells of those that are lost.
void TakeElements(const Objects& elements, const IdSpace& theirs, IdSpace& incoming, const Action& action)
{
    Objects versions;
    Objects neighbours;
    for (const auto& element : elements) {
        versions.push_back(theirs.Rebind(element));
        if (!versions.back()) action.Fail(fmt::format("the file has no element #{}", ElementIdOf(element)));
        for (const auto& port : PortsOf(element)) neighbours.push_back(ElementOf(PartnerOf(port)));
    }
    incoming.CopyObjects(versions);
    std::erase_if(neighbours, [&](const auto& neighbour) { return incoming.Contains(neighbour.GetId()); });
    incoming.CopyObjects(neighbours);

    for (const auto& neighbour : neighbours) {
        for (const auto& port : PortsOf(neighbour)) {
            for (const Ledra::LinkEnd& link : port.GetRecord()->links) {
                if (link.GetAssociation()->IsOwning()) continue;
                const auto own = incoming.Rebind(port);
                const auto other = incoming.Find(link.other->id);
                const bool isLeft = link.side == Ledra::Side::Left;
                Ledra::Connect(*link.GetAssociation(), isLeft ? own : other, isLeft ? other : own);
            }
        }
    }
}

/// From their index of a MEP system to ours, where the two differ.
AttributeConversionTable MatchSystems(const IdSpace& theirs)
{
    AttributeConversionTable table;
    for (const auto& ours : AttributeSet::Current().GetAll(BexelAttr::idMEPSystem)) {
        const auto system = theirs.Rebind(ours);
        if (system && system->GetIndex() != ours->GetIndex())
            table[{BexelAttr::idMEPSystem, system->GetIndex()}] = ours->GetIndex();
    }
    return table;
}

/// `named` are the elements that come without the attributes of their project.
void ApplyDelta(const Ledra::Delta& delta, const IdSpace& theirs, const Objects& named, const Action& action)
{
    MEPCallbackInterface& callbacks = Module::Get().RequireCallbacks();
    ModelDatabase& project = ModelDatabase::Get();
    const Elvo::FloorStructure::Stamp stamp = GetStories()->GetStamp();
    const RunningMerge running;

    callbacks.BeforeSharedMerge(delta, project, project.GetIdSpace());
    if (delta.Merge() != NoError) action.Fail("the file's changes do not fit this project");
    if (GetStories()->GetStamp() != stamp) AnnounceFloorStructureChanged(/*postpone=*/true);

    if (const AttributeConversionTable table = MatchSystems(theirs); !table.empty()) {
        for (const auto& element : named)
            WithHooks(ElementOf(element),
                      [&](auto& hooks, const SymbolRef& symbol) { hooks.OnMEPSystemUsage(symbol, &table); });
    }

    MEPCallbackInterface::ElementList changed;
    callbacks.AfterSharedMerge(delta, project, project.GetIdSpace(), &changed);
    std::string names;
    for (const auto& element : changed) {
        project.NotifyElement(element, Elvo::ElementNotification::Changed);
        names += fmt::format(" #{}", ElementIdOf(element));
    }
    if (!changed.empty()) RunState<Transcript>().Print("merge: the module updated" + names);
}

void Merge(Action& action)
{
    const std::string file = action.Word();
    std::set<Ledra::ConstRef<Ledra::Object>> chosen;
    while (action.HasMore()) chosen.insert(RequireElement(action.ElementId()));
    const Objects named(chosen.begin(), chosen.end());

    IdSpace theirs("their project");
    IdSpace excerpt("their elements");
    const StoredSections sections = ReadProjectObjects(file, theirs);
    if (!named.empty()) TakeElements(named, theirs, excerpt, action);
    const IdSpace& incoming = named.empty() ? theirs : excerpt;
    if (!HaveCommonOrigin(theirs, incoming))
        action.Fail("the objects of the file do not match ours; give a later copy of this project");
    // Their elements may be of parts that they made, which our file must then carry as well.
    if (const auto parts = sections.find("parts");
        parts != sections.end() && !AddPartsOfOtherProject(parts->second))
        action.Fail("the parts that the file carries are damaged; give a file written by `save`");

    const auto everything = named.empty() ? CurrentJournal().GetObjects() : Ledra::RefList<Ledra::Object>();
    const Ledra::Delta delta("Merge", incoming,
                             named.empty() ? Objects(everything.begin(), everything.end()) : named,
                             CurrentJournal());

    Command command("Merge");
    Module::Get().Call([&] { ApplyDelta(delta, theirs, named, action); });
    command.Complete();
    AmendStepWithDeferredCalls();
    Module::Get().Send(HostEvent::ChangesReceived);
    Module::Get().Send(HostEvent::StoryChanged);
}

const Actions actions{{"merge", "FILE [#ID...]", &Merge}};

}  // namespace
}  // namespace Standin
