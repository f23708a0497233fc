#pragma once

#include "geometry/BasicPoint.h"
#include "routing/CurrentRoutingDataFields.h"
#include "topology/Domain.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/IFilter.h"

#include <memory>
#include <optional>

namespace Routing {

class CorrectionFilter;
class RouteSegments;
struct RoutingLoopContext;

/// The base of the filters that decide, by the rules of a domain, where the next node may lie. A refused
/// point is replaced by the leg accepted last, or else by the previous node; the status bar says why.
class GeneralFilter : public Utility::IFilter, public RoutingDataObserver {
public:
    /// Null for no domain. A duct is flexible when its path is a `FlexRouteSegments`.
    static std::unique_ptr<GeneralFilter> Create(Topology::Domain domain, const RoutingLoopContext& context,
                                                 RouteSegments& path);

    GeneralFilter(const GeneralFilter&) = delete;
    GeneralFilter& operator=(const GeneralFilter&) = delete;
    ~GeneralFilter() override;

    /// The first filter of the same stack. Without it nothing snaps to a continuation.
    void SetCorrectionFilter(const CorrectionFilter* filter) { correctionFilter = filter; }
    /// To be called before each node is asked for.
    virtual void Reset() { ForgetAcceptedPoint(); }

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) final;
    void Update(const CurrentRoutingData& data, const RoutingFieldMask& changed) override;

protected:
    /// The segment up to the cursor, as the rules of one pass correct it.
    struct Leg {
        Kelvra::BasicPoint start;
        Kelvra::Vector3 raw;        ///< To the point as it came in.
        Kelvra::Vector3 direction;  ///< Not of unit length.
        double length = 0.0;
        bool modified = false;
        bool rejected = false;
    };

    GeneralFilter(const RoutingLoopContext& context, const RouteSegments& path);

    virtual void ApplyPendingRefreshes() {}
    /// The first segment has no fittings to make room for, and is checked for its length alone.
    virtual bool IsFirstSegment() const = 0;
    virtual bool CheckFirstSegment();
    /// What the connectors at the two ends of the first segment take up.
    virtual double GetMinimumFirstLength() const = 0;
    /// Corrects or rejects `leg`, which is not the first.
    virtual void ApplyRules() = 0;

    /// The first message of a pass stays, unless a later one is forced.
    void ShowRoutingMessage(UI::StatusMessage message, bool force = false);
    void Reject(UI::RoutingMessage message, bool force = false);
    void ForgetAcceptedPoint() { lastAccepted.reset(); }
    bool IsPlacedFreely() const;
    /// Whether `step`, laid from the start of the current leg, keeps the elevation or the slope of the
    /// construction method.
    bool KeepsToConstructionMethod(const Kelvra::Vector3& step) const;

    const RouteSegments& path;
    CurrentRoutingData& routingData;
    Leg leg;

private:
    void BeginSegment(const Kelvra::BasicPoint& previous, const Kelvra::BasicPoint& point);
    std::optional<Kelvra::BasicPoint> CommitPoint(const Kelvra::BasicPoint& point);

    UI::StatusBarPrompt& prompt;
    const CorrectionFilter* correctionFilter = nullptr;
    /// The last leg that the rules let through.
    struct AcceptedLeg {
        Kelvra::BasicPoint start;
        Kelvra::BasicPoint end;
    };

    std::optional<AcceptedLeg> lastAccepted;
    bool messageShown = false;
};

}  // namespace Routing
