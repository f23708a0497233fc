#pragma once

#include "coordination/ProcessIndicator.h"
#include "host/services/HostServices.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"
#include "topology/ConnectionType.h"
#include "utility/References.h"
#include "utility/sets/OrderedSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Utility {

using ElementSet = OrderedSet<Ledra::ConstRef<BexelElem::Symb>>;

/// Checks the elements of the project against their MEP objects, and repairs them. A maker serves one
/// operation: it purges when it is made, and rewrites the connection data of what it touched when it ends.
class ConsistencyMaker {
public:
    using SymbolRef = Ledra::Ref<BexelElem::Symb>;

    enum class Mode : std::int32_t {
        FullRepair = 0,
        PurgeOnly = 1,    ///< Deletes the MEP objects and ports that have lost their element.
        CheckOnly = 2,    ///< Changes nothing.
        MergeRepair = 3,  ///< Also reaches other users' elements, but converts nothing and closes no hole.
    };

    /// `changedElements` receives each element that is refreshed or turned back into a plain object.
    explicit ConsistencyMaker(Mode mode, ElementSet* changedElements = nullptr);
    ConsistencyMaker(const ConsistencyMaker&) = delete;
    ConsistencyMaker& operator=(const ConsistencyMaker&) = delete;
    ~ConsistencyMaker();

    /// Checks every library-part element of the current database.
    ErrorCode Run();
    /// ErrStopWalk for an element outside the floor plans.
    ErrorCode CheckElement(const SymbolRef& element);

    /// The findings of a check.
    const ElementSet& GetReportedElements() const { return reported; }
    /// Several lines for the report window.
    std::string GetStatistics() const;

private:
    struct Tally {
        unsigned repaired = 0;
        unsigned found = 0;

        void Count(bool wasRepaired)
        {
            ++found;
            if (wasRepaired) ++repaired;
        }
    };

    bool IsChecking() const { return mode == Mode::CheckOnly; }
    bool Purges() const { return mode == Mode::FullRepair || mode == Mode::PurgeOnly; }

    void PurgeLonelies();
    void CheckSymbol(const SymbolRef& element);
    void CheckPlainObject(const SymbolRef& element);
    void CheckMEPElement(const SymbolRef& element, const MEPObjectRef& object);
    void CheckElementWithoutObject(const SymbolRef& element);
    void CheckSidePorts(const SymbolRef& element, const RigidSegmentRef& segment);
    bool DisconnectInvalidConnections(const MEPObjectRef& object);
    void RepairConnectionTypes(const MEPObjectRef& object);
    bool RepairConnectionType(const PortRef& port);

    void MarkForUpdate(const MEPObjectRef& object);
    void DeleteObject(const MEPObjectRef& object);
    bool ConvertElement(const SymbolRef& element);
    void UnmarkElement(const SymbolRef& element);
    void UpdateTouchedObjects();
    void UpdateObject(const MEPObjectRef& object);

    Mode mode;
    ElementSet* changedElements;
    IFC::TypeCacheFlag typeCache;
    Topology::ConnectionType defaultConnectionType;
    std::optional<Coordination::ProcessIndicator> progress;
    std::optional<BulkSwitches> savedSwitches;
    OrderedSet<MEPObjectRef> touched;
    ElementSet reported;

    unsigned checkedCount = 0;
    unsigned lonelyCount = 0;
    unsigned connectionTypeCount = 0;
    Tally converted;
    Tally inconsistent;
    Tally outdated;
    Tally withoutObject;
    Tally withHoles;
};

/// The elements that are not consistent. Changes nothing.
ElementSet RunConsistencyCheck();
/// Makes these elements the host's selection.
void SelectSymbols(const ElementSet& elements);

}  // namespace Utility
