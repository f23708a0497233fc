/*
 * Clones an object, fits the clone to a port and deletes it again when it does not fit, so the
 * caller gets one pair or an empty result.
 */
#include "objectmodel/TrialCopy.h"

#include "objectmodel/MEPObject.h"

namespace ObjectModel {

PortCandidates PlaceOneCopy(const MEPObject& object, const Topology::ConstPortRef& ownPort,
                            const Topology::ConstPortRef& target,
                            const std::function<void(MEPObject& copy, Topology::Port& port)>& adoptSettings)
{
    // Past this test both ports may be dereferenced.
    if (!ownPort || !target || ownPort->GetConnectorClass() != target->GetConnectorClass()) return {};
    const MEPObjectRef copy = object.CloneElement();
    if (!copy) return {};

    // Found by index, because ownPort belongs to the original and not to the copy.
    const Topology::PortRef fittedPort = copy->GetPort(ownPort->GetIndex());
    copy->SetProgramFlag();
    adoptSettings(*copy, *fittedPort);
    if (copy->FitToPort(fittedPort, target, /*roll=*/0.0) && copy->HasNoVerticalProfiledPort())
        return {.pairs = {{fittedPort, nullptr}}, .rolls = {0.0}};
    MEPObject::DeleteElement(copy);
    return {};
}

}  // namespace ObjectModel
