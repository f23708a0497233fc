#pragma once

#include "standin/library/Figure.h"

#include <memory>
#include <vector>

namespace Standin {

constexpr Coord3 AlongX{1, 0, 0};

/// Port 0 of most kinds: at the origin, facing back along X.
inline Pose Inlet()
{
    return Pose::Level({}, -AlongX);
}
/// A port that faces on along X.
inline Pose OutletAt(Coord3 position)
{
    return Pose::Level(position, AlongX);
}

/// What the parts of one kind have in place of scripts. Unless stated, geometry is in the part frame.
class PartKind {
public:
    virtual ~PartKind() = default;

    /// Declares the parameters that the kind has besides the A and B sizes and the version.
    virtual void Declare(PartDeclaration& part) const = 0;
    /// While this is false, regeneration leaves every parameter as it is.
    virtual bool CanRegenerate(const PartParameters&) const { return true; }
    virtual void Regenerate(PartEditor& part) const = 0;

    virtual void Model(const PartParameters& part, Figure& figure) const = 0;
    virtual void Mark(const PartParameters&, Markings&) const {}
    virtual Coord3 GetMeasuringPoint(const PartParameters&) const { return {}; }

    /// In the element's local frame. Most kinds have their ports.
    virtual std::vector<Coord3> GetHotspots(const PartParameters& part) const;
    /// In the element's local frame.
    virtual std::vector<Line> GetPickableLines(const PartParameters&) const { return {}; }

    /// The kind of a child part that has this 3D script; null when it is of this very kind.
    virtual std::shared_ptr<const PartKind> WithScript(std::string_view) const { return nullptr; }
};

using PartKindPtr = std::shared_ptr<const PartKind>;

/// Draws the side rails and rungs of a tray without a cover, along the poses of its centre line.
void MarkOpenTray(const PartParameters& part, int port, const std::vector<Pose>& rungs, Markings& markings);
/// Poses at even steps from a pose to a point, both included, about a rung's spacing apart.
std::vector<Pose> RungsBetween(const Pose& from, Coord3 to);

}  // namespace Standin
