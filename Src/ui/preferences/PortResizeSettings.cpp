/*
 * Resets, writes and reads the remembered cross-section, replacing stored values that are out of
 * range.
 */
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
    // The order must match Write. The checks below also run after a failed read: a width of 0.001
    // becomes 0.8, and so does a NaN, which fails both comparisons.
    const ErrorCode error = channel.ReadAll(width, height, shape);
    const PortResizeSettings defaults;
    if (!IsBetween(shape, Topology::Shape::Rectangle, Topology::Shape::Oval)) shape = defaults.shape;
    if (!IsBetween(width, SmallestSize, LargestSize)) width = defaults.width;
    if (!IsBetween(height, SmallestSize, LargestSize)) height = defaults.height;
    return error;
}

}  // namespace UI
