// A port's identity, its links to owner and partner, and its stream.

#include "topology/Port.h"

#include "objectmodel/Associations.h"
#include "objectmodel/MEPObject.h"

namespace Topology {

using ObjectModel::ConstMEPObjectRef;
using ObjectModel::MEPObjectRef;
using ObjectModel::MEPObjectToPortsAssociation;
using ObjectModel::PortToPortAssociation;

namespace {

std::int32_t nextRunningNumber = 0;

PortRef PartnerOf(const ConstPortRef& port)
{
    return PortToPortAssociation.IsConnectedOnLeft(port) ? PortToPortAssociation.GetRightRef(port)
                                                         : PortToPortAssociation.GetLeftRef(port);
}

}  // namespace

Port::Port() : runningNumber(nextRunningNumber++) {}

Port::Port(const Port& other) : Persistent(other), runningNumber(-1) {}

ConstMEPObjectRef Port::GetOwner() const
{
    return MEPObjectToPortsAssociation.GetLeftRef(GetRef());
}

MEPObjectRef Port::GetModifiableOwner()
{
    return MEPObjectToPortsAssociation.GetLeftRef(GetRef());
}

MEPObjectRef Port::GetOwnerOf(const PortRef& port)
{
    return MEPObjectToPortsAssociation.GetLeftRef(port);
}

ConstMEPObjectRef Port::GetOwnerOf(const ConstPortRef& port)
{
    return MEPObjectToPortsAssociation.GetLeftRef(port);
}

int Port::GetIndex() const
{
    return MEPObjectToPortsAssociation.GetIndex(GetRef());
}

bool Port::IsSidePort() const
{
    const ConstMEPObjectRef owner = GetOwner();
    return owner && owner->IsBranchPort(Self());
}

bool Port::IsConnected() const
{
    return IsRefConnected(Self());
}

bool Port::IsRefConnected(const ConstPortRef& port)
{
    return PortToPortAssociation.IsConnectedOnLeft(port) || PortToPortAssociation.IsConnectedOnRight(port);
}

bool Port::IsLeftOfConnection() const
{
    return PortToPortAssociation.IsConnectedOnLeft(GetRef());
}

ErrorCode Port::ConnectTo(const PortRef& other)
{
    return PortToPortAssociation.Connect(Self(), other);
}

ErrorCode Port::DisconnectFrom(const PortRef& other)
{
    const PortRef self = Self();
    return PortToPortAssociation.IsConnected(self, other) ? PortToPortAssociation.Disconnect(self, other)
                                                          : PortToPortAssociation.Disconnect(other, self);
}

ErrorCode Port::Disconnect()
{
    return DisconnectFrom(GetConnectedPort());
}

ErrorCode Port::DisconnectAndGetPartner(PortRef& formerPartner)
{
    formerPartner = GetConnectedPort();
    return DisconnectFrom(formerPartner);
}

PortRef Port::GetConnectedPort()
{
    return PartnerOf(Self());
}

ConstPortRef Port::GetConnectedPortConst() const
{
    return PartnerOf(Self());
}

PortRef Port::GetConnectedPortOf(const PortRef& port)
{
    return PartnerOf(port);
}

ConstPortRef Port::GetConnectedPortOf(const ConstPortRef& port)
{
    return PartnerOf(port);
}

ConstPortRef Port::GetLeftPartner() const
{
    return PortToPortAssociation.GetLeftRef(GetRef());
}

ConstPortRef Port::GetRightPartner() const
{
    return PortToPortAssociation.GetRightRef(GetRef());
}

MEPObjectRef Port::GetConnectedOwner()
{
    return GetOwnerOf(GetConnectedPort());
}

ConstMEPObjectRef Port::GetConnectedOwnerConst() const
{
    return GetOwnerOf(GetConnectedPortConst());
}

ErrorCode Port::WriteContent(VM::OChannel& channel) const
{
    const ConstPortRef partner = GetRightPartner();
    const bool hasRightPartner = partner.ObjectExists();
    if (const ErrorCode error = Ledra::Object::Write(channel)) return error;
    if (const ErrorCode error = channel.Write(hasRightPartner)) return error;
    return hasRightPartner ? partner.WriteRef(channel) : NoError;
}

ErrorCode Port::ReadContent(VM::IChannel& channel)
{
    bool hasRightPartner = false;
    if (const ErrorCode error = Ledra::Object::Read(channel)) return error;
    if (const ErrorCode error = channel.Read(hasRightPartner)) return error;
    if (!hasRightPartner) return NoError;

    PortRef partner;
    if (const ErrorCode error = partner.ReadRef(channel)) return error;
    ConnectTo(partner);
    return NoError;
}

}  // namespace Topology
