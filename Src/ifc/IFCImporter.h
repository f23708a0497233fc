#pragma once

#include "customcontent/RuleType.h"
#include "host/core/Files.h"
#include "host/database/Id.h"
#include "host/services/ImportRecords.h"
#include "ifc/ImportedPorts.h"
#include "ifc/PortPairQueue.h"
#include "objectmodel/Subtype.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ObjectModel {
class TakeOff;
}

namespace IFC {

/// Turns the distribution elements of the host's IFC import into MEP elements. Elements are converted as they
/// come, while their connections wait for the end, when take-offs and adapters have found their segments.
///
/// The host holds the undoable command around the whole import. A record that is refused leaves no element.
class IFCImporter {
public:
    static IFCImporter& Instance();

    /// False when the duct and pipe tools lack their MEP parts; every record is then refused.
    bool BeginImport();
    /// Gives the id of the new host element, which the end of the import may yet delete.
    ErrorCode ConvertElement(const IFCMEPElement& record, Ledra::Id& id);
    /// A port that no element has brought so far is no failure: the connection is dropped.
    ErrorCode ConnectPorts(const ConnectionRecord& record);
    void EndImport();

private:
    /// What one record has become.
    struct Conversion {
        ObjectModel::MEPObjectRef object;
        PortTable ports;
    };

    /// How a record names the library part of which it is an object.
    struct PartIdentity {
        std::string name;
        VM::Guid guid;       ///< Wins over the name.
        std::string prefix;  ///< The group that holds the part's parameters.
        bool isAdapter = false;
    };

    /// What an import gathers for its end.
    struct Tables {
        PortTable portsByGlobalId;
        std::vector<ObjectModel::MEPObjectRef> createdObjects;
        std::vector<std::pair<Ledra::Ref<ObjectModel::TakeOff>, IFCMEPElement>> takeOffs;
        std::vector<ObjectModel::MEPObjectRef> adapters;
        PortPairQueue portPairs;
    };

    void SetUpImportFolder();
    void ReadPipeDefaultPartName();
    void ShowReport() const;

    // Segments.cpp
    static bool IsSegmentTypeName(std::string_view typeName);
    ErrorCode ConvertSegment(const IFCMEPElement& record, std::string_view typeName,
                             Conversion& result) const;
    ErrorCode CreateSegment(const IFCMEPElement& record, ObjectModel::Subtype subtype,
                            Conversion& result) const;

    // LibraryPartObjects.cpp
    ErrorCode ConvertObject(const IFCMEPElement& record, Conversion& result);
    /// Leaves `identity` empty for a record that names no part.
    ErrorCode IdentifyObject(const IFCMEPElement& record, std::optional<PartIdentity>& identity);
    ErrorCode ConvertLibraryPartObject(const IFCMEPElement& record, const PartIdentity& identity,
                                       Conversion& result);
    ObjectModel::MEPObjectRef CreateObject(const PartIdentity& identity) const;
    ErrorCode ApplyRecord(const IFCMEPElement& record, const PartIdentity& identity,
                          const ObjectModel::MEPObjectRef& object, PortTable& table) const;

    // Proxies.cpp
    ErrorCode ConvertProxy(const IFCMEPElement& record, Conversion& result);
    ErrorCode CreateLibraryPart(const IFCMEPElement& record, CustomContent::RuleType kind,
                                const std::string& script, Conversion& result) const;
    ErrorCode MakeNewPartLocation(const std::string& basePartName, Ferro::Location& location) const;

    // EndOfImport.cpp
    void PlaceTakeOffs();
    /// `seats` holds the side ports that earlier take-offs of the import stand on.
    ErrorCode PlaceTakeOff(const Ledra::Ref<ObjectModel::TakeOff>& takeOff, const IFCMEPElement& record,
                           std::unordered_set<Topology::PortRef>& seats);
    void AbsorbAdapters();
    void ConnectQueuedPorts();
    void RemoveUnusedSidePorts() const;
    void FinishElements();

    Tables tables;
    ImportedPorts importedPorts;
    Ferro::Location importFolder;  ///< Takes the parts that are generated for proxies.
    std::string pipeDefaultPartName;
    int seenCount = 0;
    int convertedCount = 0;
    bool conversionActive = false;
    bool reportDue = false;  ///< A record was of a sort that the module knows.
};

}  // namespace IFC
