#pragma once

#include "standin/commands/ElementCommand.h"
#include "standin/core/Placement.h"

namespace Standin {

class Action;

/// What a command does to the placement of elements. Their parameters and links are left alone.
class Motion {
public:
    static Motion Shift(Coord3 offset) { return Motion({.location = offset}); }
    static Motion Turn(Coord2 centre, double angle);
    static Motion Mirror(const Line& axis);

    /// Takes a label and the pieces of a wall along. Throws ScriptError when the element would end up out of
    /// the host's range.
    void ApplyTo(const ElementRef& element) const;

private:
    explicit Motion(const Placement& map) : map(map) {}
    static Motion About(Coord2 fixedPoint, double angle, bool mirrored);

    Coord2 Map(Coord2 point) const;
    double MapAngle(double angle) const;
    void MoveSymbol(BexelElem::Symb& symbol) const;
    void MoveBuildingElement(const ElementRef& element) const;

    Placement map;
};

/// Whether the element has a placement of its own; an opening or a panel only follows its wall.
bool IsMovable(const ElementRef& element);

/// Takes `DX DY [DZ]` from the action.
Coord3 ReadOffset(Action& action);
/// Takes `X1 Y1 X2 Y2` from the action; the two points must differ.
Line ReadPlanLine(Action& action);

}  // namespace Standin
