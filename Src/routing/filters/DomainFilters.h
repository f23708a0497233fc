#pragma once

#include "routing/filters/RigidRouteFilter.h"

namespace Routing {

/// A duct that is not round cannot turn in plan and in height at once, and leaves a riser by one of its
/// faces.
class DuctworkFilter : public RigidRouteFilter {
public:
    using RigidRouteFilter::RigidRouteFilter;

protected:
    NodeFittings AnalyseNodeFittings(const Node& node) const override;
    void RestrictDirections() override;

private:
    void RestrictToRiserFaces();
};

/// A pipe may take any direction.
class PipeworkFilter : public RigidRouteFilter {
public:
    using RigidRouteFilter::RigidRouteFilter;

protected:
    NodeFittings AnalyseNodeFittings(const Node& node) const override;
};

/// A carrier turns either in plan or in height, and never leaves a riser sideways.
class CableCarrierFilter : public RigidRouteFilter {
public:
    using RigidRouteFilter::RigidRouteFilter;

protected:
    NodeFittings AnalyseNodeFittings(const Node& node) const override;
    void RestrictDirections() override;
};

}  // namespace Routing
