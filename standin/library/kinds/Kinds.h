#pragma once

#include "standin/library/PartKind.h"

// One maker for each kind of part; each is defined in the file of its kind.
namespace Standin {

/// How the branches of a junction leave its run.
struct BranchLayout {
    enum class Count { One, MirroredPair, IndependentPair };

    Count count = Count::One;
    bool leaning = false;  ///< at an angle of the user's choice, as on a wye
    double offset = 0.0;   ///< along the run, from its middle
};

enum class InlineSign { None, Filter, Valve };

PartKindPtr MakeStraight(PartDomain domain);
PartKindPtr MakeBend(PartDomain domain);
PartKindPtr MakeTransition(PartDomain domain);
PartKindPtr MakeJunction(PartDomain domain, BranchLayout layout = {});
PartKindPtr MakeTakeOff(PartDomain domain);
PartKindPtr MakeFlexibleDuct();
PartKindPtr MakeObstruction();
PartKindPtr MakeVerticalObstruction();
PartKindPtr MakeOffset();
PartKindPtr MakeEndCap();
PartKindPtr MakeInlineDevice(PartDomain domain, double length, InlineSign sign);
PartKindPtr MakeTerminal(PartDomain domain);
PartKindPtr MakePump();
PartKindPtr MakeConnectionMarker();
/// The parent of generated parts with up to so many ports.
PartKindPtr MakeGenerated(PartDomain domain, int portCount);
PartKindPtr MakePlainObject();

}  // namespace Standin
