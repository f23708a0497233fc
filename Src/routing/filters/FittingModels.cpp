/*
 * Builds trial parts from the routing settings and reads their sizes for the room checks of the
 * rigid filters. Straights and transitions serve a single measurement, while the bend is kept and
 * only given a new angle between calls.
 */
#include "routing/filters/FittingModels.h"

#include "objectmodel/fittings/Transition.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/SectionParams.h"
#include "routing/path/SectionBox.h"

#include <cmath>

namespace Routing {

StraightModel::StraightModel(const CurrentRoutingData& routing, const SectionDescriptor& section)
{
    const TrialElement<ObjectModel::RigidSegment> straight(
        CreateStraight(routing.GetDomain(), MakeStraightParams(routing, section)));
    if (!straight) return;
    withMaleEnds = straight->GetEndConnectorLength(/*includeMaleEnds=*/true);
    withoutMaleEnds = straight->GetEndConnectorLength(/*includeMaleEnds=*/false);
}

void BendModel::Make(const CurrentRoutingData& routing, SectionDescriptor section, bool turned)
{
    if (turned) section.SwapWidthHeight();
    bend.Reset(CreateBendAtCorner(routing.GetDomain(), MakeBendParams(routing, section), {}));
}

// Sets the angle on the kept bend before reading it, so the result does not depend on earlier
// calls. Going straight on and turning fully back have no bend to measure.
double BendModel::GetLegLength(int portIndex, double angle) const
{
    if (!bend || Kelvra::IsZeroWithin(angle) || Kelvra::IsEqualWithin(angle, Kelvra::Pi)) return 0.0;
    bend->SetBendAngle(angle);
    return bend->GetLegLength(portIndex);
}

double MeasureTransition(const CurrentRoutingData& routing, const SectionDescriptor& from,
                         const SectionDescriptor& to, int alignment)
{
    const TrialElement<ObjectModel::Transition> transition(
        Utility::CreateDefaultTransition(Utility::GetDomainSubtypeTable(routing.GetDomain())));
    if (!transition) return 0.0;

    Utility::TransitionParams params = MakeTransitionParams(routing, from.GetSize(), to);
    // Off the centre column one side stays flush, and the axis shifts by half the difference:
    // widths of 0.4 and 0.3 give 0.05. The sign is dropped, as only the length is read.
    if (Anchor::Column(alignment) != Anchor::Column(Anchor::Centre))
        params.offsetY = std::abs(from.width - to.width) / 2.0;
    if (Anchor::Row(alignment) != Anchor::Row(Anchor::Centre))
        params.offsetZ = std::abs(from.height - to.height) / 2.0;
    params.ApplyToObject(transition.Get());
    transition->Regenerate();
    return transition->GetStraightLength();
}

}  // namespace Routing
