/*
 * Serves the host's calls that concern the module as a whole rather than one element, mostly by
 * passing them to shared instances such as ConnectionTracker, Adjust, CustomContentCreator and
 * MellonMergeProcessor. The conversions between host coordinates and the module's own geometry
 * types happen at this border. The one piece of state used here is the spline, which is built up
 * over several calls: reset, add points, set the end vectors, then tessellate. As there is a
 * single instance, two curves cannot be built at the same time.
 */
#include "addon/MEPCallbackSet.h"

#include "addon/ModuleStart.h"
#include "addon/reactions/ConnectionTracker.h"
#include "addon/reactions/ConsistencyMaker.h"
#include "addon/reactions/ConsistencyText.h"
#include "addon/reactions/MellonMergeProcessor.h"
#include "addon/reactions/ObjectConversion.h"
#include "addon/reactions/refitting/Adjust.h"
#include "addon/reactions/refitting/MarqueeEditing.h"
#include "customcontent/CustomContentCreator.h"
#include "editing/TactoPaletteActions.h"
#include "geometry/HostCoords.h"
#include "geometry/events/AddOnEventNotifier.h"
#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"
#include "host/library/SymbDefault.h"
#include "host/services/InputService.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/parameters/ParamNames.h"
#include "routing/CurrentRoutingData.h"
#include "routing/feedback/BendAngleGuides.h"
#include "routing/palette/RoutingPalette.h"
#include "topology/ConnectionType.h"
#include "ui/common/AlertBuilder.h"
#include "utility/input/HighlightedElements.h"
#include "utility/library/LibraryVersion.h"

#include <algorithm>
#include <array>

namespace AddOn {
namespace {

using CustomContent::CustomContentCreator;
using Topology::ConnectionType;
using Topology::ConnectorClass;

constexpr std::int32_t ConnectionPage = 3;

/// Newer parts say so outright; older ones only number their current page.
bool IsConnectionPageShown(const ObjectModel::Params& params)
{
    using namespace ObjectModel;
    if (HasParam(params, Param::ConnectionPageActive))
        return GetBoolParam(params, Param::ConnectionPageActive);
    // CurrentPage is a position in PageIndexes, not a page number: if it is 2 and that entry holds
    // 3, the connection page is shown.
    return GetIntArrayParam(params, Param::PageIndexes, GetIntParam(params, Param::CurrentPage), 1) ==
           ConnectionPage;
}

// The host's index is cast to ConnectorClass by value, so renumbering that enum would change what
// the host gets.
std::vector<ConnectionType> GetTypesOfDomain(std::int16_t domainIndex)
{
    return Topology::CollectConnectionTypesOfDomain(static_cast<ConnectorClass>(domainIndex));
}

void ShowTopologyVerdict(bool passed)
{
    UI::AlertBuilder alert(UI::AlertButtons::OK);
    using enum Utility::ConsistencyText;
    alert.LoadMessage(Utility::ConsistencyTextList, passed ? CheckPassed : CheckFailed);
    if (passed)
        alert.SetTitle(UI::AlertTitle::Information).ShowInformation();
    else
        alert.SetTitle(UI::AlertTitle::Error).ShowError();
}

/// The kinds of the host's conversions that leave MEP parts as plain objects.
constexpr std::array<std::uint8_t, 2> PlainObjectConversions{1, 2};

// A record marked as converted still needs work if its kind is listed above: converted with kind 2
// gives true, converted with kind 3 gives false, and unconverted gives true for any kind.
bool NeedsConversion(const ProjectConversionRecord& record)
{
    return !record.converted ||
           std::ranges::find(PlainObjectConversions, record.kind) != PlainObjectConversions.end();
}

}  // namespace

MEPCallbackSet& MEPCallbackSet::Instance()
{
    static MEPCallbackSet callbacks;
    return callbacks;
}

void MEPCallbackSet::RefreshAfterSettingsChange()
{
    // The size popups are refilled only if a palette exists; observers are told in either case.
    if (Routing::RoutingPalette* palette = Routing::RoutingPalette::Find()) palette->FillSizePopups();
    Kelvra::AddOnEventNotifier::Get().Broadcast(&Kelvra::IAddOnEventObserver::OnSettingsChanged);
}

std::vector<double> MEPCallbackSet::GetRoutingValueList()
{
    return Routing::GetRoutingValueList();
}

// The coordinate carries the direction of the last routed segment, not a position. Unless exactly
// one input is running, a default coordinate is returned.
VM::Coord3 MEPCallbackSet::GetCurrentInputOrigin()
{
    const InputService* input = HostApi::GetInputService();
    if (!input || input->GetRunningInputCount() != 1) return {};
    return Kelvra::ToCoord(Routing::CurrentRoutingData::Instance().GetLastSegmentDirection());
}

ErrorCode MEPCallbackSet::GetHighlightedElements(ElementList& elements)
{
    return Utility::CopyHighlightedElements(elements);
}

void MEPCallbackSet::ClearTactoPaletteActions()
{
    Editing::ClearTactoPaletteActions();
}

void MEPCallbackSet::ResetConnectionTracking()
{
    ConnectionTracker::Instance().Reset();
}

void MEPCallbackSet::ConnectPossibleConnections(ConnectOptions options)
{
    ConnectionTracker::Instance().ConnectPossibleConnections(options);
}

void MEPCallbackSet::TrackNewElements(Elvo::ElementDatabase& database, std::uint64_t lastIndexBefore)
{
    ConnectionTracker::Instance().TrackNewElements(database, lastIndexBefore);
}

void MEPCallbackSet::PruneTrackedElements()
{
    ConnectionTracker::Instance().RefreshNeighbours();
}

void MEPCallbackSet::CollectTrackedSymbols(SymbolList& symbols)
{
    ConnectionTracker::Instance().CollectSymbols(symbols);
}

bool MEPCallbackSet::IsTrackingFinished()
{
    return ConnectionTracker::Instance().IsFinished();
}

// Only the direction of the vector reaches the editing: (3, 4) becomes (0.6, 0.8), so its length
// of 5 has no effect.
bool MEPCallbackSet::StretchMarquee(const SymbolList& symbols, const VM::Coord2& vector)
{
    return Editing::MarqueeEditing(symbols, Kelvra::ToVector(vector).Normalized()).Run();
}

// Acts on the same instance as ExtendedSymbolInterface::OnAdjust, so whatever is set up here is
// there for the adjustments that follow.
void MEPCallbackSet::BeginIntersectAdjust()
{
    Editing::Adjust::Instance().Begin();
}

void MEPCallbackSet::SnapshotForAdjust()
{
    Editing::Adjust::Instance().Finish();
}

// Gives a position only while the settings show the connection page. Reflection and angle come
// from the same default, so the point matches the symbol as it would be placed.
std::optional<VM::Coord2> MEPCallbackSet::GetCurrentConnectionPosition(const BexelElem::SymbDefault& origin)
{
    if (!IsConnectionPageShown(origin.GetAddPar())) return std::nullopt;
    const auto position = ObjectModel::GetCurrentConnectionPosition(origin.GetAddPar(), origin.IsReflected(),
                                                                    origin.GetAngle());
    return position ? std::optional(Kelvra::GetPlanCoord(*position)) : std::nullopt;
}

std::vector<ConnectionTypeText> MEPCallbackSet::GetConnectionTypesOfDomain(std::int16_t domain)
{
    std::vector<ConnectionTypeText> texts;
    // The host gets each GUID as text in braces, next to the type's name.
    for (const ConnectionType& type : GetTypesOfDomain(domain))
        texts.push_back({'{' + type.GetGuid().ToUniString() + '}', type.GetName()});
    return texts;
}

// One entry per type rather than per class, so two types of the same class give the same number
// twice.
std::vector<std::int32_t> MEPCallbackSet::GetConnectionClassesOfDomain(std::int16_t domain)
{
    std::vector<std::int32_t> classes;
    for (const ConnectionType& type : GetTypesOfDomain(domain))
        classes.push_back(static_cast<std::int32_t>(type.GetClass()));
    return classes;
}

std::vector<std::string> MEPCallbackSet::GetBendTypeNames()
{
    return BendTypeNameList();
}

std::int32_t MEPCallbackSet::DomainIndexToCode(std::int32_t domainIndex)
{
    return static_cast<std::int32_t>(Topology::DomainIndexToCode(static_cast<ConnectorClass>(domainIndex)));
}

// Has to precede the first point of a new curve, since points are added to whatever the shared
// spline already holds.
bool MEPCallbackSet::ResetSpline()
{
    spline.Clear();
    return true;
}

bool MEPCallbackSet::AddSplinePoint(const VM::Coord3& point)
{
    spline.AddPoint(Kelvra::ToPoint(point));
    return true;
}

// True is returned for an ignored index as well, so the result does not tell whether the end was
// set.
bool MEPCallbackSet::SetSplineEndVectors(int end, const VM::Coord3& tangent, const VM::Coord3& normal)
{
    using End = Math::CubicSpline::End;
    // A curve has a start and an end; another index changes neither.
    if (end != static_cast<int>(End::Start) && end != static_cast<int>(End::Finish)) return true;
    spline.SetEndCondition(static_cast<End>(end), Kelvra::ToVector(tangent), Kelvra::ToVector(normal));
    return true;
}

// Writes nine numbers per point: position, tangent and normal, with x, y and z for each. Three
// points give 27 values, and point i starts at 9 * i. Earlier contents of values are dropped.
bool MEPCallbackSet::TessellateSpline(std::vector<double>& values, double precision)
{
    values.clear();
    // Tessellate has to run before the tangents and normals are read, because they are taken with
    // the same index as its points.
    const std::vector<Kelvra::BasicPoint>& points = spline.Tessellate(precision);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (const Kelvra::Vector3& v :
             {points[i].AsVector(), spline.GetTangents()[i], spline.GetNormals()[i]})
            values.insert(values.end(), {v.x, v.y, v.z});
    }
    return true;
}

std::vector<TargetKind> MEPCallbackSet::ListTargetKinds(Elvo::SelElemTable& selection)
{
    return CustomContentCreator::Instance().ListTargetKinds(selection);
}

ErrorCode MEPCallbackSet::SelectTargetKind(Elvo::SelElemTable& selection, const VM::UnID& kind)
{
    return CustomContentCreator::Instance().SelectTargetKind(selection, kind);
}

// No kind is passed here; the call goes to the same creator instance on which SelectTargetKind was
// called.
ErrorCode MEPCallbackSet::WriteLibraryPart(Partfil::SymbolFile& file, const VM::Coord3& origin)
{
    return CustomContentCreator::Instance().WriteLibraryPart(file, Kelvra::ToPoint(origin));
}

LibraryVersionInfo MEPCallbackSet::GetLibraryVersionInfo()
{
    return Utility::GetLibraryVersionInfo();
}

// Inconsistent elements are no error to the host: the user sees the verdict, the elements found
// are selected, and the return value stays NoError.
ErrorCode MEPCallbackSet::CheckTopology()
{
    const auto inconsistent = Utility::RunConsistencyCheck();
    ShowTopologyVerdict(inconsistent.IsEmpty());
    Utility::SelectSymbols(inconsistent);
    return NoError;
}

// A read-only database is left untouched. Objects are converted only if a record is present and
// calls for it; without a record, or with one that needs nothing, the purge runs instead.
void MEPCallbackSet::CheckProjectConsistency(const std::optional<ProjectConversionRecord>& record)
{
    const Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    if (database && database->IsReadOnly()) return;

    if (record && NeedsConversion(*record))
        ConvertObjectsToMEPElements({.withUndoScope = false, .silent = true});
    else
        Utility::ConsistencyMaker(Utility::ConsistencyMaker::Mode::PurgeOnly).Run();
}

// AfterSharedMerge must reach the same processor, which also receives the objects that
// OnMEPSystemUsage collects while a merge is running.
void MEPCallbackSet::BeforeSharedMerge(const Ledra::Delta& delta, Elvo::Project& project,
                                       const Ledra::IdSpace& attributeSpace)
{
    Utility::MellonMergeProcessor::Instance().BeforeMerge(delta, project, attributeSpace);
}

void MEPCallbackSet::AfterSharedMerge(const Ledra::Delta& delta, Elvo::Project& project,
                                      const Ledra::IdSpace& attributeSpace, ElementList* changed)
{
    Utility::MellonMergeProcessor::Instance().AfterMerge(delta, project, attributeSpace, changed);
}

}  // namespace AddOn
