#pragma once

#include "utility/placement/Candidates.h"

#include <cstdint>
#include <optional>

namespace Utility {

/// For each roll that the fitting allows, the copies of it that fit the target port.
ObjectModel::PortCandidates CollectFittingPlacementCandidates(const ConstMEPObjectRef& fitting,
                                                              const ConstPortRef& ownPort,
                                                              const ConstPortRef& targetPort);

/// For each roll that the fitting allows, the copies of it that fit into the segment's run with their
/// reference point at `point`. With `towardPoint`, the roll whose branch turns away from it is left out.
ObjectModel::InsertionCandidates
ChooseRollForSegmentInsertion(const ConstMEPObjectRef& fitting, const ConstRigidSegmentRef& segment,
                              const Kelvra::BasicPoint& point, double offsetAngle,
                              const std::optional<Kelvra::BasicPoint>& towardPoint);

/// The angle of the quarter around the segment in which the point lies, plus `offsetAngle`, in [0, 2 pi).
/// None for a point on the axis.
std::optional<double> ComputeRollTowardPoint(const ConstRigidSegmentRef& segment,
                                             const Kelvra::BasicPoint& point, double offsetAngle);

/// Gives a trial copy an MEP system, unless the index is negative, and the insulation of `source`.
void AdoptSystemAndInsulation(std::int16_t systemIndex, const ConstMEPObjectRef& source,
                              const MEPObjectRef& copy);

}  // namespace Utility
