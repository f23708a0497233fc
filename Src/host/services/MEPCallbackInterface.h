#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"
#include "host/core/Errors.h"
#include "host/core/Guid.h"
#include "host/services/HostTypes.h"

#include <cstdint>
#include <optional>

struct ConnectOptions {
    bool useCopyAssociation = false;
    bool recomputeReferenceZ = false;
    bool checkTrackedPairs = false;
    bool connectFreePorts = false;
};

struct ConnectionTypeText {
    VM::UniString guid;  // in braces
    VM::UniString name;
};

/// A kind of library part that can be made from the selection.
struct TargetKind {
    VM::UnID basePart;
    bool enabled = false;
};

/// What a project file says about the conversion of its plain objects.
struct ProjectConversionRecord {
    bool converted = false;
    std::uint8_t kind = 0;
};

struct LibraryVersionInfo {
    VM::UniString name;
    int buildNumber = 0;
    int projectBuildNumber = 0;
    VM::UniString languageCode;
};

/// The callbacks that the host's building-services support makes around its own operations.
class MEPCallbackInterface {
public:
    using SymbolList = VM::Array<Ledra::Ref<BexelElem::Symb>>;
    using ElementList = VM::Array<Ledra::ConstRef<Elvo::GeneralElem>>;

    virtual ~MEPCallbackInterface() = default;

    virtual bool IsAvailable() = 0;
    virtual void RefreshAfterSettingsChange() = 0;

    // Input

    /// The plan angles to which the cursor should snap during routing.
    virtual VM::Array<double> GetRoutingValueList() = 0;
    /// Where the running routing input heads from: the direction of the path's last segment, or zero.
    virtual VM::Coord3 GetCurrentInputOrigin() = 0;
    virtual ErrorCode GetHighlightedElements(ElementList& elements) = 0;
    virtual void ClearTactoPaletteActions() = 0;

    // The host's edits

    virtual void ResetConnectionTracking() = 0;
    virtual void ConnectPossibleConnections(ConnectOptions options) = 0;
    /// The new elements are those whose own index lies above `lastIndexBefore`.
    virtual void TrackNewElements(Elvo::ElementDatabase& database, std::uint64_t lastIndexBefore) = 0;
    virtual void PruneTrackedElements() = 0;
    virtual void CollectTrackedSymbols(SymbolList& symbols) = 0;
    virtual bool IsTrackingFinished() = 0;
    virtual bool StretchMarquee(const SymbolList& symbols, const VM::Coord2& vector) = 0;
    virtual void BeginIntersectAdjust() = 0;
    /// Called once after the last `OnAdjust` of an adjust command.
    virtual void SnapshotForAdjust() = 0;

    // What library parts and their settings pages ask

    virtual std::optional<VM::Coord2> GetCurrentConnectionPosition(const BexelElem::SymbDefault& origin) = 0;
    /// `domain` is 1 for ducts, 2 for pipes and 3 for cable carriers.
    virtual VM::Array<ConnectionTypeText> GetConnectionTypesOfDomain(std::int16_t domain) = 0;
    virtual VM::Array<std::int32_t> GetConnectionClassesOfDomain(std::int16_t domain) = 0;
    virtual VM::Array<VM::UniString> GetBendTypeNames() = 0;
    virtual std::int32_t DomainIndexToCode(std::int32_t domainIndex) = 0;
    virtual bool ResetSpline() = 0;
    virtual bool AddSplinePoint(const VM::Coord3& point) = 0;
    /// `end` is 0 for the start of the spline and 1 for its end.
    virtual bool SetSplineEndVectors(int end, const VM::Coord3& tangent, const VM::Coord3& normal) = 0;
    /// Nine values for each point: its position, its unit tangent and its normal.
    virtual bool TessellateSpline(VM::Array<double>& values, double precision) = 0;

    // Custom content

    virtual VM::Array<TargetKind> ListTargetKinds(Elvo::SelElemTable& selection) = 0;
    virtual ErrorCode SelectTargetKind(Elvo::SelElemTable& selection, const VM::UnID& kind) = 0;
    virtual ErrorCode WriteLibraryPart(Partfil::SymbolFile& file, const VM::Coord3& origin) = 0;
    virtual LibraryVersionInfo GetLibraryVersionInfo() = 0;

    // The project

    virtual ErrorCode CheckTopology() = 0;
    virtual void CheckProjectConsistency(const std::optional<ProjectConversionRecord>& record) = 0;
    virtual void BeforeSharedMerge(const Ledra::Delta& delta, Elvo::Project& project,
                                   const Ledra::IdSpace& attributeSpace) = 0;
    /// Appends the elements it has changed to `changed`, unless that is null.
    virtual void AfterSharedMerge(const Ledra::Delta& delta, Elvo::Project& project,
                                  const Ledra::IdSpace& attributeSpace, ElementList* changed) = 0;
};
