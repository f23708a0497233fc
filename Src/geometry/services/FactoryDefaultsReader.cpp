#include "geometry/services/FactoryDefaultsReader.h"

#include "geometry/services/IndexedStrings.h"
#include "geometry/services/LeadingNumber.h"

namespace Utility {

std::optional<bool> FactoryDefaultsReader::ReadBool(int index) const
{
    const std::string item = ReadString(index);
    if (item.empty()) return std::nullopt;
    return item.front() != '0';
}

std::optional<double> FactoryDefaultsReader::ReadDouble(int index) const
{
    return Kelvra::ReadLeadingNumber<double>(ReadString(index));
}

std::optional<std::int32_t> FactoryDefaultsReader::ReadLong(int index) const
{
    return Kelvra::ReadLeadingNumber<std::int32_t>(ReadString(index));
}

std::optional<std::int16_t> FactoryDefaultsReader::ReadShort(int index) const
{
    return Kelvra::ReadLeadingNumber<std::int16_t>(ReadString(index));
}

std::string FactoryDefaultsReader::ReadString(int index) const
{
    return LoadIndexedString(static_cast<int>(list), index);
}

}  // namespace Utility
