#pragma once

#include "host/core/Guid.h"
#include "standin/core/Placement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lumo {
class ParameterBlock;
}

namespace Standin {

class Body;
class PartKind;

/// The trade that a part belongs to. The values are the connector classes of its port rows.
enum class PartDomain { None = 0, Duct = 1, Pipe = 2, Tray = 3 };

/// A parametric part of the library. It keeps nothing of an element: each query takes the element's
/// parameters and placement, and answers in project coordinates.
class Part {
public:
    struct Identity {
        VM::UnID id;
        VM::UnID parentId;  ///< null for the plain-object subtype, at the top
        std::string name;
        bool placeable = true;
    };

    /// Spoils a regeneration: it sees the parameters from before, and changes the regenerated ones.
    using Fault = std::function<void(const Lumo::ParameterBlock& before, Lumo::ParameterBlock& after)>;

    Part(Identity identity, std::shared_ptr<const PartKind> kind, Lumo::ParameterBlock defaults);

    const VM::UnID& GetId() const { return identity.id; }
    const VM::UnID& GetParentId() const { return identity.parentId; }
    const std::string& GetName() const { return identity.name; }
    bool IsPlaceable() const { return identity.placeable; }
    const std::shared_ptr<const PartKind>& GetKind() const { return kind; }

    /// Already regenerated.
    const Lumo::ParameterBlock& GetDefaultParameters() const { return *defaults; }

    /// Computes the port rows and whatever else follows from the parameters. It builds no body.
    void Regenerate(Lumo::ParameterBlock& parameters, const Placement& placement = {}) const;

    /// The points that the pointer snaps to. They are the ports in order, then a bend's corner; for a
    /// flexible duct the control points, then the other drawn points; for a plain object its origin and
    /// corners.
    std::vector<Coord3> GetHotspots(const Lumo::ParameterBlock& parameters, const Placement& placement) const;
    /// A straight's axis, or the lines between the drawn points of a flexible duct. Other parts have none.
    std::vector<Line> GetPickableLines(const Lumo::ParameterBlock& parameters,
                                       const Placement& placement) const;
    /// The point that lands on the click when the part is set into a segment.
    Coord3 GetMeasuringPoint(const Lumo::ParameterBlock& parameters, const Placement& placement) const;
    /// The box around the body and the hotspots, far cheaper than the body.
    Box3 GetBox(const Lumo::ParameterBlock& parameters, const Placement& placement) const;
    /// The solid, with the insulation while that is shown.
    Body MakeBody(const Lumo::ParameterBlock& parameters, const Placement& placement) const;
    /// Lines on the surface of the body that tell a drawing's reader what it is: rungs, louvres, a valve
    /// sign.
    std::vector<Line> GetMarkings(const Lumo::ParameterBlock& parameters, const Placement& placement) const;

    void SetFault(Fault newFault) { fault = std::move(newFault); }

private:
    Identity identity;
    std::shared_ptr<const PartKind> kind;
    std::shared_ptr<const Lumo::ParameterBlock> defaults;
    Fault fault;
};

}  // namespace Standin
