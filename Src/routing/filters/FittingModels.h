#pragma once

#include "objectmodel/fittings/Bend.h"
#include "routing/SectionDescriptor.h"
#include "routing/assembly/TrialElement.h"

// How much room the parts of a route take is known to the library alone, so the filters make such parts and
// measure them. A part that cannot be made takes none.
namespace Routing {

class CurrentRoutingData;

/// The shortest straight of a section: what its two connectors take up.
class StraightModel {
public:
    StraightModel() = default;
    StraightModel(const CurrentRoutingData& routing, const SectionDescriptor& section);

    double GetMinimumLength(bool includeMaleEnds) const
    {
        return includeMaleEnds ? withMaleEnds : withoutMaleEnds;
    }

private:
    double withMaleEnds = 0.0;
    double withoutMaleEnds = 0.0;
};

/// A bend that is kept, because its angle changes with every cursor move.
class BendModel {
public:
    /// A turned bend has the section's height in the plane of its turn.
    void Make(const CurrentRoutingData& routing, SectionDescriptor section, bool turned);
    double GetLegLength(int portIndex, double angle) const;

private:
    TrialElement<ObjectModel::Bend> bend;
};

/// The length of a transition that keeps the edge at `alignment` flush.
double MeasureTransition(const CurrentRoutingData& routing, const SectionDescriptor& from,
                         const SectionDescriptor& to, int alignment);

}  // namespace Routing
