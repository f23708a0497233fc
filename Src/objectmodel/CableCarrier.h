#pragma once

#include "objectmodel/ICableCarrier.h"
#include "objectmodel/MEPObject.h"
#include "utility/ports/MepPortPair.h"

namespace ObjectModel {

/// The cable-carrier variant `Derived` of the family `Base`: it has a cover, and takes it over from the
/// carrier on which it is placed.
template <class Derived, class Base>
class CableCarrier : public Persistent<Derived, Base>, public ICableCarrier {
public:
    void SetCovered(bool covered) override
    {
        this->ModifyParams([&](Params& params) { SetBoolParam(params, Param::CoveredCableTray, covered); });
    }

    bool IsCovered() const override { return GetBoolParam(this->GetAddParPtr(), Param::CoveredCableTray); }

    PortCandidates PlaceToPort(const Topology::PortRef& ownPort,
                               const Topology::ConstPortRef& target) override
    {
        AdoptCoverOf(target->GetOwner());
        return Base::PlaceToPort(ownPort, target);
    }

protected:
    void AdoptCoverOf(const ConstMEPObjectRef& other)
    {
        if (const auto* carrier = dynamic_cast<const ICableCarrier*>(other.Get()))
            SetCovered(carrier->IsCovered());
    }
};

}  // namespace ObjectModel
