// What an MEP object stores: the links to its element and its ports, and the ports themselves.

#include "objectmodel/MEPObject.h"

#include "host/elements/Symb.h"
#include "objectmodel/ObjectStream.h"

namespace ObjectModel {

namespace {

/// Objects that are no ports are dropped. On failure no port is left.
ErrorCode ReadPorts(VM::IChannel& channel, std::vector<Topology::PortRef>& ports)
{
    std::uint32_t count = 0;
    ErrorCode error = channel.Read(count);
    for (std::uint32_t i = 0; i < count && error == NoError; ++i) {
        Ledra::Ref<Ledra::Object> object;
        error = ReadWithClass(channel, object);
        if (const Topology::PortRef port = Topology::Port::CastFrom(object))
            ports.push_back(port);
        else
            Ledra::Delete(object);
    }
    if (error != NoError) {
        for (const Topology::PortRef& port : ports) Ledra::Delete(port);
    }
    return error;
}

}  // namespace

ErrorCode MEPObject::WriteContent(VM::OChannel& channel) const
{
    if (const ErrorCode error = Ledra::Object::Write(channel)) return error;
    if (const ErrorCode error = GetConstSymbol().WriteRef(channel)) return error;
    if (const ErrorCode error = channel.Write(static_cast<std::uint32_t>(GetPortCount()))) return error;
    for (const ConstPortRef& port : GetConstPorts()) {
        if (const ErrorCode error = WriteWithClass(channel, *port)) return error;
    }
    return NoError;
}

ErrorCode MEPObject::ReadContent(VM::IChannel& channel)
{
    Ledra::Ref<BexelElem::Symb> element;
    std::vector<PortRef> ports;
    if (const ErrorCode error = Ledra::Object::Read(channel)) return error;
    if (const ErrorCode error = element.ReadRef(channel)) return error;
    if (const ErrorCode error = ReadPorts(channel, ports)) return error;

    AddToProject(/*withElement=*/false);
    SetSymbol(element);
    for (const PortRef& port : ports) AppendPort(port);  // which takes it into the project
    return NoError;
}

}  // namespace ObjectModel
