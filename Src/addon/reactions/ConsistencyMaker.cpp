/*
 * Walks the symbol elements of the current database and compares each with its MEP object, either
 * to report what does not match or to repair it. The constructor purges orphans in the modes that
 * do so, then `Run` or `CheckElement` inspects the elements and collects in `touched` the objects
 * whose connection data must be rewritten. The rewriting itself waits for the destructor, so the
 * data is up to date only once the maker is gone. Findings and statistics have to be read before
 * that.
 */
#include "addon/reactions/ConsistencyMaker.h"

#include "addon/reactions/ConsistencyText.h"
#include "geometry/services/HostEnvironment.h"
#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/elements/ElemSet.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "ui/common/ProgressText.h"
#include "utility/elements/Editability.h"
#include "utility/ports/SidePorts.h"
#include "utility/sets/MemberOperations.h"

#include <fmt/printf.h>

#include <algorithm>
#include <exception>

namespace Utility {

using namespace ObjectModel;
using Topology::Port;

namespace {

// One phase is the walk in `Run`, the other the update that the destructor makes.
constexpr int ProgressPhaseCount = 2;

Topology::ConnectionType FindDefaultConnectionType()
{
    using namespace Topology;
    const auto types = CollectConnectionTypesOfClass(ConnectorClass::Duct, ConnectionClass::Plain);
    return types.empty() ? ConnectionType() : types.front();
}

bool HasMEPElement(const ConstMEPObjectRef& object)
{
    const auto element = MEPObject::GetSymbolOf(object);
    return element && element->IsExtended();
}

bool IsLonely(const Ledra::ConstRef<Ledra::Object>& candidate)
{
    if (const auto object = MEPObject::CastFrom(candidate)) return !HasMEPElement(object);
    if (const auto port = Port::CastFrom(candidate)) return !port->GetOwner();
    return false;
}

void BeginPhase(Coordination::ProcessIndicator& progress, ProgressText text, std::size_t itemCount)
{
    progress.BeginPhase(LoadIndexedString(ProgressTextList, text), std::max<std::size_t>(itemCount, 1));
}

}  // namespace

ConsistencyMaker::ConsistencyMaker(Mode mode, ElementSet* changedElements)
    : mode(mode), changedElements(changedElements), defaultConnectionType(FindDefaultConnectionType())
{
    if (!Purges()) return;
    HostApi::Services().BeginBulkOperation();
    PurgeLonelies();
}

ConsistencyMaker::~ConsistencyMaker()
{
    // An exception that left the destructor would end the program, so a failure is reported
    // instead, and the steps below still restore the host's switches and close the bulk operation,
    // in the reverse order of their opening.
    try {
        UpdateTouchedObjects();
    } catch (const std::exception& failure) {
        HostApi::WriteReport(failure.what());
    }
    progress.reset();
    if (savedSwitches) HostApi::Services().ExchangeBulkSwitches(*savedSwitches);
    if (Purges()) HostApi::Services().EndBulkOperation();
}

void ConsistencyMaker::PurgeLonelies()
{
    Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    if (!database) return;

    auto lonelies = database->GetProject().GetOdbDatabase().EnumerateObjects();
    // The list is settled before the first deletion, so a port that loses its owner during this
    // purge is not judged again. Locked orphans stay and are not counted.
    std::erase_if(lonelies, [](const auto& object) {
        return !IsLonely(object) || IsElementLocked(object, /*checkOwnership=*/false);
    });
    for (const auto& object : lonelies) Ledra::Delete(object);
    lonelyCount = static_cast<unsigned>(lonelies.size());
}

ErrorCode ConsistencyMaker::Run()
{
    if (mode == Mode::PurgeOnly) return NoError;
    const Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    if (!database) return ErrBadData;

    const auto elements = database->GetElements(GetSymbolTypeId());
    if (!IsChecking()) {
        savedSwitches = HostApi::Services().ExchangeBulkSwitches({.holdRedraw = true, .holdNotices = true});
        progress.emplace(LoadIndexedString(ProgressTextList, ProgressText::ConversionToMEPElements),
                         ProgressPhaseCount);
        BeginPhase(*progress, ProgressText::ConvertingObjects, elements.size());
    }
    for (const auto& element : elements) {
        // The result is ignored: an element outside the floor plans is skipped without being
        // counted, and the walk goes on.
        CheckElement(Ledra::DynamicCast<BexelElem::Symb>(element));
        if (progress) progress->Advance();
    }
    if (progress) progress->EndPhase();
    return NoError;
}

ErrorCode ConsistencyMaker::CheckElement(const SymbolRef& element)
{
    if (!dynamic_cast<BexelES::FloorPlan*>(BexelES::ElemSet::GetConnectedElemSet(element)))
        return ErrStopWalk;
    CheckSymbol(element);
    // Locked elements are counted too, although `CheckSymbol` leaves them at once in a repair.
    ++checkedCount;
    return NoError;
}

void ConsistencyMaker::CheckSymbol(const SymbolRef& element)
{
    if (!element) return;
    // A check only reads, so it visits locked elements as well. `MergeRepair` waives the ownership
    // test, which is how it reaches the elements of other users.
    if (!IsChecking() && IsElementRefLocked(element, /*checkOwnership=*/mode != Mode::MergeRepair)) return;

    if (!element->IsExtended())
        CheckPlainObject(element);
    else if (const MEPObjectRef object = MEPObjectOfSymbol(element))
        CheckMEPElement(element, object);
    else
        CheckElementWithoutObject(element);

    // Looked up anew, since the branches above may have deleted the object or made another one for
    // this element. Holes are closed before connection types are repaired, so that the second step
    // meets only side ports in use.
    const MEPObjectRef object = MEPObjectOfSymbol(element);
    if (!object || mode == Mode::MergeRepair) return;
    if (const auto segment = RigidSegment::CastFrom(object)) CheckSidePorts(element, segment);
    if (mode == Mode::FullRepair) RepairConnectionTypes(object);
}

void ConsistencyMaker::CheckPlainObject(const SymbolRef& element)
{
    if (IsChecking()) return;
    // An object that is still tied to an element without the extension is a leftover;
    // `extendedOnly` must be off to find it. It goes before the conversion makes a new one.
    if (const MEPObjectRef leftOver = MEPObjectOfSymbol(element, /*extendedOnly=*/false))
        DeleteObject(leftOver);
    if (mode != Mode::MergeRepair && IsMEPLibraryPartElement(element, &typeCache))
        converted.Count(ConvertElement(element));
}

void ConsistencyMaker::CheckMEPElement(const SymbolRef& element, const MEPObjectRef& object)
{
    // In a repair a mismatch costs the whole object, so these two checks are left to a check run;
    // bad connections are cut one by one below, and outdated data is rewritten. The branches
    // exclude one another, so an element adds to at most one tally here.
    const Topology::ConsistencyChecks checks{.connectedData = IsChecking(), .compatibility = IsChecking()};
    const bool mismatched = object->CheckConsistency(checks, &typeCache) == Consistency::Inconsistent;

    if (IsChecking()) {
        if (mismatched || object->IsConnectionDataOutdated()) reported.Add(element);
    } else if (mismatched) {
        DeleteObject(object);
        UnmarkElement(element);
        if (mode == Mode::FullRepair) inconsistent.Count(ConvertElement(element));
    } else if (DisconnectInvalidConnections(object)) {
        inconsistent.Count(/*wasRepaired=*/true);
    } else if (object->IsConnectionDataOutdated()) {
        touched.Add(object);
        outdated.Count(/*wasRepaired=*/true);
    }
}

void ConsistencyMaker::CheckElementWithoutObject(const SymbolRef& element)
{
    if (IsChecking()) {
        reported.Add(element);
        return;
    }
    UnmarkElement(element);
    if (mode == Mode::FullRepair && IsMEPLibraryPartElement(element, &typeCache))
        withoutObject.Count(ConvertElement(element));
}

/// A side port that carries no take-off is a hole in the segment.
void ConsistencyMaker::CheckSidePorts(const SymbolRef& element, const RigidSegmentRef& segment)
{
    std::vector<PortRef> holes = GetSidePorts(segment);
    std::erase_if(holes, [](const PortRef& port) { return port->IsConnected(); });
    if (holes.empty()) return;
    if (IsChecking()) {
        reported.Add(element);
        return;
    }

    // Goes from the last hole to the first, in case the ports behind a removed one move up: with
    // holes at 2 and 4, 4 goes first and 2 is still in its place. The tally counts the segment
    // once, however many holes it had.
    for (auto hole = holes.rbegin(); hole != holes.rend(); ++hole)
        segment->RemoveSidePort((*hole)->GetIndex(), /*updateSymbol=*/false);
    touched.Add(segment);
    withHoles.Count(/*wasRepaired=*/true);
}

bool ConsistencyMaker::DisconnectInvalidConnections(const MEPObjectRef& object)
{
    bool disconnected = false;
    for (const PortRef& port : object->GetPorts()) {
        if (!port->IsConnected()) continue;

        const MEPObjectRef neighbour = port->GetConnectedOwner();
        // A neighbour that has lost its element is cut off without further tests. A blocked
        // neighbour keeps even a connection that does not fit, since the cut would change an
        // object that may not be edited.
        if (MEPObject::GetSymbolOf(neighbour)) {
            if (IsElementBlocked(/*checkOwnership=*/false, neighbour) ||
                port->CheckCompatibility(port->GetConnectedPort(), Topology::JoinedPortChecks))
                continue;
            MarkForUpdate(neighbour);
        }
        touched.Add(object);
        port.ModifyLogicalConst()->Disconnect();
        disconnected = true;
    }
    return disconnected;
}

/// The joints between ducts and their take-offs may come without a connection type.
void ConsistencyMaker::RepairConnectionTypes(const MEPObjectRef& object)
{
    std::vector<PortRef> joints;
    if (Ledra::Is<DuctRigidSegment>(object))
        joints = GetSidePorts(object);
    else if (const auto takeOff = DuctTakeOff::CastFrom(object))
        joints = {takeOff->GetSecondPort()};

    for (const PortRef& port : joints) {
        // The partner is looked at only if this port lacked a type. A take-off may be unconnected;
        // the partner is then null, which `RepairConnectionType` answers with false.
        if (RepairConnectionType(port)) RepairConnectionType(port->GetConnectedPort());
    }
}

bool ConsistencyMaker::RepairConnectionType(const PortRef& port)
{
    if (!port || !port->GetConnectionType().GetGuid().IsNull()) return false;
    port->SetConnectionType(defaultConnectionType);
    MarkForUpdate(port->GetModifiableOwner());
    // Counts ports, so a joint that lacks a type on both sides adds 2.
    ++connectionTypeCount;
    return true;
}

void ConsistencyMaker::MarkForUpdate(const MEPObjectRef& object)
{
    const auto element = MEPObject::GetSymbolOf(object);
    if (element && !IsElementRefLocked(element, /*checkOwnership=*/false)) touched.Add(object);
}

/// The element stays.
void ConsistencyMaker::DeleteObject(const MEPObjectRef& object)
{
    // The neighbours are marked first, because the deleted object can no longer name them.
    for (const ConstMEPObjectRef& neighbour : object->GetConnectedObjects())
        MarkForUpdate(Ledra::ConstCast(neighbour));
    Ledra::Delete(object);
}

bool ConsistencyMaker::ConvertElement(const SymbolRef& element)
{
    const MEPObjectRef object = MEPObject::CreateForElement(element, &typeCache);
    if (object) touched.Add(object);
    // The callers pass this result to a tally: when 3 of 5 elements can be converted, `found` ends
    // at 5 and `repaired` at 3.
    return object.ObjectExists();
}

void ConsistencyMaker::UnmarkElement(const SymbolRef& element)
{
    UnmarkMEPSymbol(element);
    if (changedElements) changedElements->Add(element);
}

void ConsistencyMaker::UpdateTouchedObjects()
{
    if (progress) BeginPhase(*progress, ProgressText::UpdatingConnections, touched.GetSize());
    for (const MEPObjectRef& object : touched) {
        // An object can be deleted after it was marked. When two joined objects are both
        // inconsistent, deleting the first marks the second, which is then deleted in its turn.
        // Entries that are passed over still advance the progress.
        if (HasMEPElement(object)) UpdateObject(object);
        if (progress) progress->Advance();
    }
    if (progress) progress->EndPhase();
}

void ConsistencyMaker::UpdateObject(const MEPObjectRef& object)
{
    if (mode == Mode::MergeRepair)
        object.ModifyLogicalConst()->RefreshConnectedConnectionData();
    else
        object->UpdateConnectedConnectionData();
    NotifyHostElementChanged(object);
    if (changedElements) changedElements->Add(object->GetConstSymbol());
}

std::string ConsistencyMaker::GetStatistics() const
{
    const std::string format = LoadIndexedString(ConsistencyTextList, ConsistencyText::StatisticsHead) +
                               LoadIndexedString(ConsistencyTextList, ConsistencyText::StatisticsTail);
    // The 14 values must match the placeholders of the two joined texts in number and order, with
    // `repaired` before `found` in each pair. Outdated objects already count as repaired, although
    // their data is rewritten only when the maker ends.
    return fmt::sprintf(format, checkedCount, lonelyCount, lonelyCount, converted.repaired, converted.found,
                        inconsistent.repaired, inconsistent.found, outdated.repaired, outdated.found,
                        withoutObject.repaired, withoutObject.found, withHoles.repaired, withHoles.found,
                        connectionTypeCount);
}

ElementSet RunConsistencyCheck()
{
    ConsistencyMaker maker(ConsistencyMaker::Mode::CheckOnly);
    maker.Run();
    // Returned as a copy, as the maker and its set end here. Without a current database the result
    // is empty, just as when nothing was found.
    return maker.GetReportedElements();
}

void SelectSymbols(const ElementSet& elements)
{
    HostServices& host = HostApi::Services();
    host.BeginSelectionChange();
    host.ClearSelection();
    for (const auto& element : elements) host.AddToSelection(element);
    host.EndSelectionChange();
    host.UpdateSelection();
}

}  // namespace Utility
