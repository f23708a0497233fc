#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Utility {

/// The string lists that hold factory values.
enum class FactoryList {
    CollisionStyle = 11000,
    EditSelectedElements = 32703,
    Routing = 32720,
    Preferences = 32721,
    BendAngles = 32722,
    DuctSizes = 32723,
    PipeSizes = 32724,
    CableCarrierSizes = 32725,
};

/// Reads the items of one list, counted from 1. None for an item that is empty or not of the type.
class FactoryDefaultsReader {
public:
    explicit FactoryDefaultsReader(FactoryList list) : list(list) {}

    /// True unless the item starts with '0'.
    std::optional<bool> ReadBool(int index) const;
    std::optional<double> ReadDouble(int index) const;
    std::optional<std::int32_t> ReadLong(int index) const;
    std::optional<std::int16_t> ReadShort(int index) const;
    std::string ReadString(int index) const;

private:
    FactoryList list;
};

}  // namespace Utility
