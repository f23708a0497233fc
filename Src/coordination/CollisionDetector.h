#pragma once

#include "host/core/Guid.h"
#include "host/database/Ref.h"
#include "host/services/HostTypes.h"

#include <unordered_map>

class UndoableCommand;

namespace Coordination {

class ClashList;
class ProcessIndicator;

/// One run of collision detection. Every element that is not skipped counts as construction, MEP elements
/// too.
class CollisionDetector {
public:
    /// Detects, records the clashes as mark-up entries and tells the user. False when it did not run to its
    /// end.
    bool Execute(UndoableCommand& command);

private:
    bool Detect(ClashList& clashes, ProcessIndicator& indicator);
    Ledra::RefList<Elvo::GeneralElem> CollectConstructionElements();

    void FillExclusionTable();
    bool SkipElement(const Ledra::Ref<Elvo::GeneralElem>& element);
    bool IsExcludedLibraryPart(const Ledra::Ref<BexelElem::Symb>& element);

    /// Whether the objects of a library part are skipped, by its main GUID.
    std::unordered_map<VM::Guid, bool> excludedParts;
};

/// The menu command "Detect Collisions".
void DetectCollisions();

}  // namespace Coordination
