/*
 * Runs one collision detection from the menu command to the result alert. DetectCollisions opens
 * an undoable command and brackets the run with report lines; Execute checks the rights, detects,
 * then records and shows the clashes. Detect works in two phases: it fills an index of MEP
 * elements, then hands each model element that is not skipped to a tester, which queries the index
 * and adds to the ClashList. Which library parts are skipped comes from a table that is refilled
 * for each collection and grows as parts are looked up.
 */
#include "coordination/CollisionDetector.h"

#include "coordination/ClashList.h"
#include "coordination/CollisionMarkUps.h"
#include "coordination/CollisionReporter.h"
#include "coordination/ConstructionElemTester.h"
#include "coordination/MEPObjectOctTree.h"
#include "coordination/ProcessIndicator.h"
#include "geometry/services/HostEnvironment.h"
#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/core/Trace.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "host/services/ElementTypeService.h"
#include "host/services/HostServices.h"

#include <algorithm>

namespace Coordination {
namespace {

// Gathering and searching, the two RunPhase calls that Detect leads to; a phase added there must
// be counted here.
constexpr int PhaseCount = 2;

/// The nearest of these among a part's ancestors, itself included, decides whether its objects are skipped.
constexpr std::pair<VM::Guid, bool> BaseParts[] = {
    {VM::Guid("{F938E33A-329D-4A36-BE3E-85E126820996}"), false},
    {VM::Guid("{4FD10D67-2F29-4844-A65A-6597589B0CB5}"), true},
    {VM::Guid("{9BCE6139-F733-4E13-B439-AAF1AF232B89}"), false},
    {VM::Guid("{0DF8E541-68EB-4102-8886-C144F74770E0}"), true},
    {VM::Guid("{84E50B69-6FB6-4909-AC3D-E01EECBE3328}"), true},
    {VM::Guid("{BA0D5AC6-9C7F-4276-9719-E4DFD138DF96}"), false},
    {VM::Guid("{C1651226-1A30-4D67-9D2F-41E6B2048938}"), false},
    {VM::Guid("{C76BC373-89AE-4368-A490-BB2485825242}"), true},
    {VM::Guid("{31759AEF-8A25-4BAC-A237-48E1094B43E7}"), true},
    {VM::Guid("{B2970E4C-8680-4061-8670-2F4B638F3953}"), true},
    {VM::Guid("{2BE37B56-E4CC-412B-BA03-C60B6C3F0D5C}"), true},
    {VM::Guid("{8F157ABA-E5C9-48B6-9DCE-68F0F02A808E}"), true},
};

/// Null when the part cannot be found or has no parent.
VM::UnID ParentOf(const VM::UnID& part)
{
    LibraryPartRecord record{.ownUnID = part.ConvertToString()};
    VM::UnID parent;
    if (HostApi::SearchLibraryPart(record) == NoError) parent.ConvertFromString(record.parentUnID);
    return parent;
}

bool TakesPart(Elvo::ElementType type)
{
    // Without the service no type takes part, and a type without a descriptor gets what a
    // default-constructed descriptor says.
    const ElementTypeService* service = HostApi::GetElementTypeService();
    return service != nullptr &&
           service->GetDescriptor(type).value_or(ElementTypeDescriptor()).takesPartInCollisions;
}

}  // namespace

void DetectCollisions()
{
    auto command = HostApi::Services().CreateCommand(
        CommandCode::CollisionDetection, LoadIndexedString(CollisionTextList, CollisionText::UndoName));
    if (!command) return;

    CollisionReporter& reporter = CollisionReporter::Get();
    reporter.ReportStarted();
    bool completed = false;
    try {
        completed = CollisionDetector().Execute(*command);
    } catch (const std::exception&) {
        // Recording the clashes failed; the run is reported and closed like any other that was aborted.
    }
    if (completed)
        reporter.ReportFinished();
    else
        reporter.ReportAborted();

    // The command ends before the host is told of warnings. ReportAborted sets the warning flag
    // too, so an aborted run notifies as well.
    command.reset();
    if (reporter.HasWarnings()) HostApi::CoordinationServices().NotifyWarnings();
}

bool CollisionDetector::Execute(UndoableCommand& command)
{
    // Checked before any work is done. The false makes the caller report the run as aborted.
    if (!HasMarkUpAccessRight()) {
        ShowMissingAccessRight();
        return false;
    }

    ClashList clashes;
    bool completed = false;
    try {
        // The indicator lives in this block, so the progress window is closed before the result
        // alert appears, after an exception as well.
        ProcessIndicator indicator(LoadIndexedString(CollisionTextList, CollisionText::ProgressTitle),
                                   PhaseCount);
        const VM::ProfilerStep step("Collision Detection");
        const VM::ScopeLogger trace("MEP", "Collision Detection started.", "Collision Detection ended.");
        completed = Detect(clashes, indicator);
    } catch (const std::exception&) {
        // The run counts as aborted, and the clashes found so far are still worth showing.
    }

    const std::size_t clashCount = clashes.GetPairs().size();
    // Without clashes CreateMarkUpEntries is not called, so no mark-up style is created for an
    // empty result.
    ShowCollisionResult(clashCount, clashCount > 0 ? CreateMarkUpEntries(clashes, command) : 0);
    return completed;
}

bool CollisionDetector::Detect(ClashList& clashes, ProcessIndicator& indicator)
{
    MEPObjectOctTree index;
    const bool gathered = HostApi::CoordinationServices().AllMEPElementsTakePart()
                              ? index.FillFromAllMEPElements(indicator)
                              : index.FillFromCoordinationSet(indicator);
    // A stopped gathering gives false and ends the run; an empty index gives true, as there is
    // nothing to run into.
    if (!gathered || index.IsEmpty()) return gathered;

    TempModelSession session;
    ConstructionElemTester tester(index, session);
    return indicator.RunPhase(LoadIndexedString(CollisionTextList, CollisionText::SearchingPhase),
                              CollectConstructionElements(),
                              [&](const ElementRef& element) { tester.Test(element, clashes); });
}

Ledra::RefList<Elvo::GeneralElem> CollisionDetector::CollectConstructionElements()
{
    // SkipElement reads the table through IsExcludedLibraryPart, so it must be filled before the
    // filter runs.
    FillExclusionTable();
    Ledra::RefList<Elvo::GeneralElem> elements = Kelvra::GetModelDatabase()->GetElements();
    std::erase_if(elements, [this](const ElementRef& element) {
        return !element || HostApi::Services().IsLayerExcluded(element->GetLayer()) || SkipElement(element);
    });
    return elements;
}

void CollisionDetector::FillExclusionTable()
{
    excludedParts = {std::begin(BaseParts), std::end(BaseParts)};
}

bool CollisionDetector::SkipElement(const ElementRef& element)
{
    // Doors and windows are kept even as sub-elements; any other type is kept only as an element
    // of its own.
    switch (const Elvo::ElementType type = element->GetElemType()) {
    case Elvo::ElementType::Door:
    case Elvo::ElementType::Window: return false;
    case Elvo::ElementType::Lamp:
    case Elvo::ElementType::Zone: return true;
    case Elvo::ElementType::Symb:
        return element->IsSubElement() || IsExcludedLibraryPart(Ledra::DynamicCast<BexelElem::Symb>(element));
    default: return element->IsSubElement() || !TakesPart(type);
    }
}

// Climbs from the element's library part through its parents until one is in the table. If A has
// the parent B, and B has the parent C that is listed with true, then A and B are stored with true
// as well, and the next object of either is decided at its first lookup. A chain that ends without
// a listed part means skipped, and that answer is not stored.
bool CollisionDetector::IsExcludedLibraryPart(const Ledra::Ref<BexelElem::Symb>& element)
{
    if (!element) return true;
    std::vector<VM::Guid> visited;
    for (VM::UnID part = element->GetLibPartId().GetUnId(); !part.IsNull(); part = ParentOf(part)) {
        if (const auto listed = excludedParts.find(part.main); listed != excludedParts.end()) {
            // Copied before the inserts, since a rehash would invalidate the iterator.
            const bool skip = listed->second;
            for (const VM::Guid& descendant : visited) excludedParts.emplace(descendant, skip);
            return skip;
        }
        // Parents that form a loop, such as A, B, A, would never reach a null part, so the climb
        // stops at the second A.
        if (std::ranges::find(visited, part.main) != visited.end()) break;
        visited.push_back(part.main);
    }
    return true;
}

}  // namespace Coordination
