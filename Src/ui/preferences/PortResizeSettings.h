#pragma once

#include "host/core/Errors.h"
#include "topology/PortSize.h"

namespace VM {
class IChannel;
class OChannel;
}  // namespace VM

namespace UI {

/// The cross-section, in metres, that "Resize MEP Elements" applies and remembers.
struct PortResizeSettings {
    ErrorCode SetFactoryDefaults();
    ErrorCode Write(VM::OChannel& channel) const;
    /// Stops at the first failure. An unknown shape, and a size that the dialog could not have given, take
    /// their defaults.
    ErrorCode Read(VM::IChannel& channel);

    bool operator==(const PortResizeSettings&) const = default;

    double width = 0.8;
    double height = 0.5;
    Topology::Shape shape = Topology::Shape::Rectangle;
};

}  // namespace UI
