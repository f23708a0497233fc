#pragma once

#include "customcontent/RuleType.h"
#include "geometry/BasicPoint.h"
#include "host/core/Errors.h"
#include "objectmodel/Refs.h"

#include <span>
#include <vector>

namespace BexelElem {
class Symb;
}
namespace Elvo {
class SelElemTable;
}

namespace CustomContent {

class LumoCreatorGlobals;

/// The plain objects that show where a custom part is to have its ports, one port each.
class ConnectionMarkers {
public:
    /// Takes the usable markers in the order of selecting, up to as many as a part can have ports.
    void CollectSelection(const Elvo::SelElemTable& selection);
    const std::vector<Ledra::Ref<BexelElem::Symb>>& GetElements() const { return markers; }

    /// None when there are no markers, or when they do not agree.
    Topology::Domain GetDomain() const;
    bool HasTwoPortsInLine() const;

    /// Describes each marker's port relative to the origin, and gives the ports' positions.
    ErrorCode FillGlobals(LumoCreatorGlobals& globals, const Kelvra::BasicPoint& origin,
                          std::vector<Kelvra::BasicPoint>& points) const;

private:
    std::vector<Ledra::Ref<BexelElem::Symb>> markers;
};

/// Whether the ports are alike, and face away from each other along one axis.
bool ArePortsInLine(const Topology::ConstPortRef& a, const Topology::ConstPortRef& b);

/// The mean height of an in-line device's ports; 0 for other kinds.
double GetPartLevel(RuleType type, std::span<const Kelvra::BasicPoint> points);

}  // namespace CustomContent
