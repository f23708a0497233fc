/*
 * Runs an import as one session on a single shared importer: BeginImport resets the tables and
 * counters, ConvertElement and ConnectPorts fill them, and EndImport works them off. A connection
 * is looked up by port ids as it arrives, so both its elements must have been converted before it.
 * The joining itself waits for EndImport. Unless the tool defaults of both ducts and pipes are MEP
 * ones, the two filling calls answer ErrBadData and EndImport finds nothing to do.
 */
#include "ifc/IFCImporter.h"

#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/SymbolFile.h"
#include "ifc/RecordValues.h"
#include "objectmodel/fittings/TakeOff.h"
#include "ui/common/AlertBuilder.h"
#include "utility/library/ToolDefaultChecks.h"

#include <fmt/printf.h>

namespace IFC {
namespace {

enum class ImportText { PartNamePrefix = 1, ReportTitle, Report };

std::string LoadText(ImportText text)
{
    constexpr int ImportTexts = 31400;
    return LoadIndexedString(ImportTexts, text);
}

}  // namespace

IFCImporter& IFCImporter::Instance()
{
    static IFCImporter importer;
    return importer;
}

bool IFCImporter::BeginImport()
{
    tables = {};
    SetUpImportFolder();
    importedPorts.SetUpConnectionTypes();
    ReadPipeDefaultPartName();

    seenCount = 0;
    convertedCount = 0;
    reportDue = false;
    conversionActive = Utility::AreDomainToolDefaultsMEP(Topology::Domain::Duct) &&
                       Utility::AreDomainToolDefaultsMEP(Topology::Domain::Pipe);
    return conversionActive;
}

ErrorCode IFCImporter::ConvertElement(const IFCMEPElement& record, Ledra::Id& id)
{
    if (!conversionActive) return ErrBadData;
    ++seenCount;

    const std::string_view typeName = GetTypeName(record);
    const bool isSegment = IsSegmentTypeName(typeName);
    // Set before the conversion is tried, so that an import whose segments all fail still ends
    // with a report.
    if (isSegment) reportDue = true;
    Conversion result;
    if (const ErrorCode error =
            isSegment ? ConvertSegment(record, typeName, result) : ConvertObject(record, result))
        return error;

    // A take-off can be seated only once its partner port is known, so it waits here with its
    // record, which PlaceTakeOffs applies again.
    if (const auto takeOff = ObjectModel::TakeOff::CastFrom(result.object))
        tables.takeOffs.emplace_back(takeOff, record);
    tables.portsByGlobalId.merge(result.ports);  // the first port of an id stays
    tables.createdObjects.push_back(result.object);
    id = result.object->GetConstSymbol().GetId();
    ++convertedCount;
    return NoError;
}

ErrorCode IFCImporter::ConnectPorts(const ConnectionRecord& record)
{
    if (!conversionActive) return ErrBadData;

    const auto find = [this](const std::string& globalId) {
        const auto found = tables.portsByGlobalId.find(globalId);
        return found == tables.portsByGlobalId.end() ? Topology::PortRef() : found->second;
    };
    const Topology::PortRef first = find(record.first);
    const Topology::PortRef second = find(record.second);
    // An id that no converted element has registered drops the pair silently; the answer is still
    // NoError.
    if (first && second) tables.portPairs.Append(first, second);
    return NoError;
}

void IFCImporter::EndImport()
{
    // The first two passes read and rewire the queue that the third uses up.
    PlaceTakeOffs();
    AbsorbAdapters();
    ConnectQueuedPorts();
    // Side ports count as unused only after the queue is drained; earlier, this would remove ports
    // still waiting for their partners. It must also precede FinishElements, which clears the
    // references it walks through.
    RemoveUnusedSidePorts();
    FinishElements();
    if (reportDue) ShowReport();
    tables = {};
}

/// When the host has no such folder, that of the import before stays.
void IFCImporter::SetUpImportFolder()
{
    SpecialFolderInfo folder{SpecialFolder::ImportedParts};
    if (HostApi::EnvironmentQuery(folder) == NoError) importFolder = folder.path;
}

/// No imported text goes into a file's name.
ErrorCode IFCImporter::MakeNewPartLocation(const std::string& basePartName, Ferro::Location& location) const
{
    location = importFolder;
    return Ferro::AppendToLocal(location,
                                fmt::format("{}{} {}{}", LoadText(ImportText::PartNamePrefix), basePartName,
                                            VM::Guid::Generate().ToUniString(), Partfil::FileExtension));
}

void IFCImporter::ReadPipeDefaultPartName()
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    const auto tool = library.GetTool(ToCode(ObjectModel::Subtype::PipeRigidSegment));
    pipeDefaultPartName = tool ? library.GetToolDefault(*tool).GetLibPartId().GetName() : std::string();
}

void IFCImporter::ShowReport() const
{
    // The text takes the converted count first, then the seen one. With 10 elements seen, one
    // failed conversion and one take-off that PlaceTakeOffs could not seat, these are 8 and 10.
    UI::AlertBuilder(UI::AlertButtons::OK)
        .SetTitle(LoadText(ImportText::ReportTitle))
        .SetMessageText(fmt::sprintf(LoadText(ImportText::Report), convertedCount, seenCount))
        .ShowInformation();
}

}  // namespace IFC
