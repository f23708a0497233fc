/*
 * Declares the object through which the host calls into this module for its building-services
 * work. InitializeModule registers the one that Instance() gives, and ShutdownModule registers
 * null in its place. The calls fall into groups such as routing input, connection tracking, spline
 * building, library parts and project checks. Apart from the spline, the class holds no data of
 * its own, so whatever else must last between two calls is kept elsewhere.
 */
#pragma once

#include "geometry/CubicSpline.h"
#include "host/services/MEPCallbackInterface.h"

namespace AddOn {

/// Answers the host's building-services support, mostly by passing each call on to the part of the module
/// that does the work.
class MEPCallbackSet final : public MEPCallbackInterface {
public:
    // The host is given this object's address, so it has to stay alive until ShutdownModule has
    // registered null.
    static MEPCallbackSet& Instance();

    bool IsAvailable() override { return true; }
    void RefreshAfterSettingsChange() override;

    std::vector<double> GetRoutingValueList() override;
    VM::Coord3 GetCurrentInputOrigin() override;
    ErrorCode GetHighlightedElements(ElementList& elements) override;
    void ClearTactoPaletteActions() override;

    void ResetConnectionTracking() override;
    void ConnectPossibleConnections(ConnectOptions options) override;
    void TrackNewElements(Elvo::ElementDatabase& database, std::uint64_t lastIndexBefore) override;
    void PruneTrackedElements() override;
    void CollectTrackedSymbols(SymbolList& symbols) override;
    bool IsTrackingFinished() override;
    bool StretchMarquee(const SymbolList& symbols, const VM::Coord2& vector) override;
    void BeginIntersectAdjust() override;
    void SnapshotForAdjust() override;

    // The optional tells a missing position from one at (0, 0), which is a valid coordinate.
    std::optional<VM::Coord2> GetCurrentConnectionPosition(const BexelElem::SymbDefault& origin) override;
    std::vector<ConnectionTypeText> GetConnectionTypesOfDomain(std::int16_t domain) override;
    std::vector<std::int32_t> GetConnectionClassesOfDomain(std::int16_t domain) override;
    std::vector<std::string> GetBendTypeNames() override;
    std::int32_t DomainIndexToCode(std::int32_t domainIndex) override;
    // The spline calls share one curve that lasts between calls, so the points of two ducts must
    // not be mixed: one curve is reset, filled and tessellated before the next begins.
    bool ResetSpline() override;
    bool AddSplinePoint(const VM::Coord3& point) override;
    bool SetSplineEndVectors(int end, const VM::Coord3& tangent, const VM::Coord3& normal) override;
    bool TessellateSpline(std::vector<double>& values, double precision) override;

    std::vector<TargetKind> ListTargetKinds(Elvo::SelElemTable& selection) override;
    ErrorCode SelectTargetKind(Elvo::SelElemTable& selection, const VM::UnID& kind) override;
    ErrorCode WriteLibraryPart(Partfil::SymbolFile& file, const VM::Coord3& origin) override;
    LibraryVersionInfo GetLibraryVersionInfo() override;

    ErrorCode CheckTopology() override;
    void CheckProjectConsistency(const std::optional<ProjectConversionRecord>& record) override;
    void BeforeSharedMerge(const Ledra::Delta& delta, Elvo::Project& project,
                           const Ledra::IdSpace& attributeSpace) override;
    void AfterSharedMerge(const Ledra::Delta& delta, Elvo::Project& project,
                          const Ledra::IdSpace& attributeSpace, ElementList* changed) override;

private:
    Math::CubicSpline spline;  // a flexible duct's part builds its curve here, call by call
};

}  // namespace AddOn
