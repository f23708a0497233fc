#include "ui/preferences/PortResizeSettings.h"

#include "host/core/Channel.h"
#include "ui/preferences/StoredValues.h"

namespace UI {

ErrorCode PortResizeSettings::SetFactoryDefaults()
{
    *this = {};
    return NoError;
}

ErrorCode PortResizeSettings::Write(VM::OChannel& channel) const
{
    return channel.WriteAll(width, height, shape);
}

ErrorCode PortResizeSettings::Read(VM::IChannel& channel)
{
    const ErrorCode error = channel.ReadAll(width, height, shape);
    if (!IsBetween(shape, Topology::Shape::Rectangle, Topology::Shape::Oval))
        shape = PortResizeSettings().shape;
    return error;
}

}  // namespace UI
