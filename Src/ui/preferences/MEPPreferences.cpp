#include "ui/preferences/MEPPreferences.h"

#include "host/core/Channel.h"
#include "ui/preferences/StoredValues.h"

#include <bit>
#include <utility>

namespace UI {

namespace {

using Utility::FactoryDefaultsReader;
using Utility::FactoryList;

std::vector<double> ReadFactoryNumbers(FactoryList list)
{
    const FactoryDefaultsReader reader(list);
    std::vector<double> numbers;
    for (int index = 1; const std::optional<double> number = reader.ReadDouble(index); ++index)
        numbers.push_back(*number);
    return numbers;
}

std::vector<MEPSizeType> ReadFactoryPipeSizes()
{
    const FactoryDefaultsReader reader(FactoryList::PipeSizes);
    std::vector<MEPSizeType> sizes;
    for (int index = 1;; index += 2) {
        const std::optional<double> size = reader.ReadDouble(index);
        std::string name = reader.ReadString(index + 1);
        if (!size || name.empty()) return sizes;
        sizes.push_back({*size, std::move(name)});
    }
}

ErrorCode WriteEntry(VM::OChannel& channel, double entry)
{
    return channel.Write(entry);
}
ErrorCode WriteEntry(VM::OChannel& channel, const MEPSizeType& entry)
{
    return channel.WriteAll(entry.size, entry.name);
}
ErrorCode ReadEntry(VM::IChannel& channel, double& entry)
{
    return channel.Read(entry);
}
ErrorCode ReadEntry(VM::IChannel& channel, MEPSizeType& entry)
{
    return channel.ReadAll(entry.size, entry.name);
}

template <class Entry>
ErrorCode WriteList(VM::OChannel& channel, const std::vector<Entry>& list)
{
    ErrorCode error = channel.Write(static_cast<std::uint32_t>(list.size()));
    for (const Entry& entry : list) error |= WriteEntry(channel, entry);
    return error;
}

/// A list that cannot be read whole stays as it was.
template <class Entry>
void ReadList(VM::IChannel& channel, std::vector<Entry>& list)
{
    std::uint32_t count = 0;
    if (channel.ReadCount(count, sizeof(double)) != NoError) return;

    std::vector<Entry> entries(count);
    for (Entry& entry : entries)
        if (ReadEntry(channel, entry) != NoError) return;
    list = std::move(entries);
}

bool IsUsableSize(double size)
{
    return IsBetween(size, SmallestSize, LargestSize);
}

void DropUnusableSizes(std::vector<double>& sizes)
{
    std::erase_if(sizes, [](double size) { return !IsUsableSize(size); });
}

void DropUnusableSizes(std::vector<MEPSizeType>& sizes)
{
    std::erase_if(sizes, [](const MEPSizeType& entry) { return !IsUsableSize(entry.size); });
}

/// Reads the bits, because the channel would take a limit that is not finite for the end of all good data.
/// A limit that the dialog could not give came from a damaged file; a tiny one would cut a route into
/// millions of straights.
void ReadLengthLimit(VM::IChannel& channel, double& limit, double fallback)
{
    std::uint64_t bits = 0;
    if (channel.Read(bits) != NoError) return;

    const auto value = std::bit_cast<double>(bits);
    limit = IsBetween(value, ShortestLengthLimit, LongestLengthLimit) ? value : fallback;
}

}  // namespace

MEPPreferences& MEPPreferences::Instance()
{
    static MEPPreferences instance;
    return instance;
}

ErrorCode MEPPreferences::SetFactoryDefaults()
{
    const FactoryDefaultsReader reader(FactoryList::Preferences);
    int index = 0;
    bool complete = ReadFactoryValue(reader, ++index, riseDropUnit);
    complete &= ReadFactoryValue(reader, ++index, ductSegmentLengthLimit);
    complete &= ReadFactoryValue(reader, ++index, pipeSegmentLengthLimit);
    complete &= ReadFactoryValue(reader, ++index, cableCarrierSegmentLengthLimit);
    complete &= ReadFactoryValue(reader, ++index, show3DProjectionLine);

    bendAngles = ReadFactoryNumbers(FactoryList::BendAngles);
    for (double& angle : bendAngles) angle = Kelvra::ToRadians(angle);
    ductSizes = ReadFactoryNumbers(FactoryList::DuctSizes);
    pipeSizes = ReadFactoryPipeSizes();
    cableCarrierSizes = ReadFactoryNumbers(FactoryList::CableCarrierSizes);
    return complete ? NoError : ErrBadData;
}

ErrorCode MEPPreferences::Write(VM::OChannel& channel) const
{
    ErrorCode error = channel.WriteAll(riseDropUnit, ductSegmentLengthLimit, pipeSegmentLengthLimit,
                                       cableCarrierSegmentLengthLimit, show3DProjectionLine);
    error |= WriteList(channel, bendAngles);
    error |= WriteList(channel, ductSizes);
    error |= WriteList(channel, pipeSizes);
    error |= WriteList(channel, cableCarrierSizes);
    return error;
}

ErrorCode MEPPreferences::Read(VM::IChannel& channel)
{
    MEPPreferences factory;
    factory.SetFactoryDefaults();

    channel.Read(riseDropUnit);
    if (!IsBetween(riseDropUnit, Kelvra::SlopeUnit::PerFoot, Kelvra::SlopeUnit::Degrees))
        riseDropUnit = factory.riseDropUnit;
    ReadLengthLimit(channel, ductSegmentLengthLimit, factory.ductSegmentLengthLimit);
    ReadLengthLimit(channel, pipeSegmentLengthLimit, factory.pipeSegmentLengthLimit);
    ReadLengthLimit(channel, cableCarrierSegmentLengthLimit, factory.cableCarrierSegmentLengthLimit);
    channel.Read(show3DProjectionLine);
    ReadList(channel, bendAngles);
    ReadList(channel, ductSizes);
    ReadList(channel, pipeSizes);
    ReadList(channel, cableCarrierSizes);
    DropUnusableSizes(ductSizes);
    DropUnusableSizes(pipeSizes);
    DropUnusableSizes(cableCarrierSizes);
    return channel.GetStatus();
}

}  // namespace UI
