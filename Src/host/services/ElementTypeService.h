#pragma once

#include "host/services/HostTypes.h"

#include <cstdint>
#include <optional>

struct ElementTypeDescriptor {
    bool takesPartInCollisions = false;
};

/// What the host knows about its types of elements.
class ElementTypeService {
public:
    virtual ~ElementTypeService() = default;

    /// The tool of a four-character element type, such as "SYMB".
    virtual std::optional<Elvo::Tool> GetTool(std::uint32_t typeCode) const = 0;
    virtual std::optional<ElementTypeDescriptor> GetDescriptor(Elvo::ElementType type) const = 0;
};
