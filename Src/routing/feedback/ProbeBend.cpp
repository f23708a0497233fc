/*
 * Finds the leg lengths of bends by building a temporary bend from the current routing settings
 * and reading it at each angle. CreateProbeBend hands over the bend, ComputeBendLegs measures and
 * deletes it, and GetBendLegLengths picks one port's leg from the result.
 */
#include "routing/feedback/ProbeBend.h"

#include "geometry/Tolerance.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/parameters/ElementParams.h"
#include "routing/CurrentRoutingData.h"

namespace Routing {

Ledra::Ref<ObjectModel::Bend> CreateProbeBend(const CurrentRoutingData& routingData)
{
    const auto bend = Utility::CreateDefaultBend(Utility::GetDomainSubtypeTable(routingData.GetDomain()));
    if (!bend) return nullptr;

    auto params = Utility::BendParams::Create(routingData.GetDomain());
    params.section = routingData.GetSection().GetSize();
    params.bendType = routingData.GetBendType();
    params.systemIndex = routingData.GetMEPSystemIndex();
    params.layerIndex = routingData.GetLayerIndex();
    params.bendAngle = Kelvra::HalfPi;
    params.SetConnectionSettings(routingData);
    params.ApplyToObject(bend, /*resetOrientation=*/false);
    bend->Regenerate();
    return bend;
}

std::vector<BendLegs> ComputeBendLegs(const CurrentRoutingData& routingData,
                                      const std::vector<double>& angles)
{
    const auto bend = CreateProbeBend(routingData);
    // Without a bend the legs are all zero, but there is still one entry for each angle, so
    // callers can index both lists alike.
    if (!bend) return std::vector<BendLegs>(angles.size());

    std::vector<BendLegs> legs;
    // One bend serves all angles; its legs must be read before the next angle is set.
    for (double angle : angles) {
        bend->SetBendAngle(angle);
        legs.push_back({bend->GetLegLength(0), bend->GetLegLength(1)});
    }
    ObjectModel::MEPObject::DeleteElement(bend);
    return legs;
}

std::vector<double> GetBendLegLengths(const CurrentRoutingData& routingData,
                                      const std::vector<double>& angles, int portIndex)
{
    std::vector<double> lengths;
    for (const BendLegs& legs : ComputeBendLegs(routingData, angles)) {
        // One length is added in each pass, so the size so far is the index of the current angle.
        const bool straightOn = Kelvra::IsZeroWithin(angles[lengths.size()]);
        lengths.push_back(straightOn ? 0.0 : portIndex == 0 ? legs.inlet : legs.outlet);
    }
    return lengths;
}

}  // namespace Routing
