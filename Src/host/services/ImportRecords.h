#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"

#include <cstddef>
#include <cstdint>

// What the host's IFC import hands to the import services. Lengths are metres, and points and directions are
// in project coordinates. A record is valid only during the call that passes it.
namespace IFC {

/// The most bytes that the id of a port has.
constexpr std::size_t MaxGlobalIdLength = 23;

/// A named value. Its reader decides which of the three value fields counts.
struct IFCParameter {
    VM::UniString name;      ///< "Type", or a group and an attribute with a point between them
    std::int32_t index = 0;  ///< the place in a series; 0 for a single value
    std::int32_t intValue = 0;
    double realValue = 0.0;
    VM::UniString textValue;
};

struct IFCMEPPort {
    VM::UniString globalId;
    VM::Coord3 position;
    VM::Coord3 direction{1.0, 0.0, 0.0};  ///< out of the element
    VM::Coord3 widthDirection{0.0, 1.0, 0.0};
    VM::Array<IFCParameter> parameters;
};

/// An imported distribution element.
struct IFCMEPElement {
    VM::Coord3 location;
    VM::Coord3 xDirection{1.0, 0.0, 0.0};
    VM::Coord3 zDirection{0.0, 0.0, 1.0};
    VM::UniString layerName;
    std::int16_t story = 0;
    VM::Array<IFCParameter> parameters;
    VM::Array<IFCMEPPort> ports;
};

/// Two ports that the imported file joins, by their ids.
struct ConnectionRecord {
    VM::UniString first;
    VM::UniString second;
};

}  // namespace IFC
