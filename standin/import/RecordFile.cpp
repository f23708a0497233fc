#include "standin/import/RecordFile.h"

#include "host/core/Files.h"
#include "standin/core/ScriptError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <istream>
#include <limits>
#include <optional>
#include <streambuf>

namespace Standin {
namespace {

using nlohmann::json;

/// Every value of a series carries its name, so a long one would multiply the file's size in memory.
constexpr std::size_t MaxParameterNameLength = 255;

void Require(bool condition, std::string_view expectation)
{
    if (!condition) throw ScriptError(std::string(expectation));
}

/// Reads each item of a list, and adds the item's number to what `read` finds wrong with it.
template <class Read>
void ForEachItem(const json& list, std::string_view itemName, Read read)
{
    if (!list.is_array()) throw ScriptError(fmt::format("the {}s must be a list", itemName));
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            read(list[i]);
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("{} {}: {}", itemName, i + 1, error.what()));
        }
    }
}

template <class Integer>
Integer Clamped(double number)
{
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

template <class Integer>
Integer ReadWholeNumber(const json& value, std::string_view name)
{
    if (!value.is_number() || std::trunc(value.get<double>()) != value.get<double>())
        throw ScriptError(fmt::format("the {} must be a whole number", name));
    return Clamped<Integer>(value.get<double>());
}

/// Without a fallback the key must be there.
VM::Coord3 ReadCoordinates(const json& object, const char* key, std::optional<VM::Coord3> fallback = {})
{
    const auto found = object.find(key);
    if (found == object.end() && fallback) return *fallback;
    if (found == object.end() || !found->is_array() || found->size() != 3 ||
        !std::all_of(found->begin(), found->end(), [](const json& item) { return item.is_number(); }))
        throw ScriptError(fmt::format("\"{}\" must be a list of three numbers", key));
    return {(*found)[0].get<double>(), (*found)[1].get<double>(), (*found)[2].get<double>()};
}

std::string ReadGlobalId(const json& value)
{
    Require(value.is_string(), "a port's id must be a text");
    const auto& id = value.get_ref<const std::string&>();
    if (id.size() > IFC::MaxGlobalIdLength)
        throw ScriptError(
            fmt::format("a port's id must not be longer than {} bytes", IFC::MaxGlobalIdLength));
    return id.substr(0, id.find('\0'));
}

IFC::IFCParameter MakeParameter(const std::string& name, const json& value, std::int32_t index)
{
    if (value.is_string()) return {.name = name, .index = index, .textValue = value.get<std::string>()};
    Require(value.is_number() || value.is_boolean(),
            "a value must be a text, a number or a flat list of them");
    const double number = value.is_boolean() ? value.get<bool>() : value.get<double>();
    return {.name = name, .index = index, .intValue = Clamped<std::int32_t>(number), .realValue = number};
}

std::vector<IFC::IFCParameter> ReadParameters(const json& object)
{
    std::vector<IFC::IFCParameter> parameters;
    if (!object.contains("params")) return parameters;

    const json& entries = object["params"];
    if (entries.is_array()) parameters.reserve(entries.size());
    ForEachItem(entries, "parameter", [&](const json& entry) {
        Require(entry.is_array() && (entry.size() == 2 || entry.size() == 3) && entry[0].is_string(),
                "it must be [name, value] or [name, value, index]");
        const auto& name = entry[0].get_ref<const std::string&>();
        if (name.size() > MaxParameterNameLength)
            throw ScriptError(
                fmt::format("its name must not be longer than {} bytes", MaxParameterNameLength));

        const std::int32_t index = entry.size() == 3 ? ReadWholeNumber<std::int32_t>(entry[2], "index") : 0;
        if (!entry[1].is_array()) return parameters.push_back(MakeParameter(name, entry[1], index));
        for (std::int32_t place = 0; const json& value : entry[1])
            parameters.push_back(MakeParameter(name, value, place++));
    });
    return parameters;
}

/// A port that gives no width has it along y, unless it faces nearly that way (within about 25 degrees):
/// then it has it along x, which the import squares to its direction as well as the other. Where the width
/// and the height of the port so squared would both lean, which the model does not hold in a section that is
/// not round, the port has the level width nearest that instead.
VM::Coord3 DefaultWidthDirection(const VM::Coord3& direction)
{
    constexpr double NearlyAlong = 0.9063;  // cos 25°
    // The share of a unit vector below which the model counts it as nothing.
    constexpr double NoShare = 1e-5;
    const double length = std::hypot(direction.x, direction.y, direction.z);
    const bool facesAlongY = length > 0.0 && std::abs(direction.y) > NearlyAlong * length;
    const VM::Coord3 along = facesAlongY ? VM::Coord3{1.0, 0.0, 0.0} : VM::Coord3{0.0, 1.0, 0.0};
    if (!(length > 0.0) || !std::isfinite(length)) return along;

    // Squared as the import squares it, and judged as the model judges a lean.
    const VM::Coord3 unit{direction.x / length, direction.y / length, direction.z / length};
    const double share = along.x * unit.x + along.y * unit.y;
    const VM::Coord3 squared{along.x - unit.x * share, along.y - unit.y * share, -unit.z * share};
    const double squaredLength = std::hypot(squared.x, squared.y, squared.z);
    const double heightZ = (unit.x * squared.y - unit.y * squared.x) / squaredLength;
    if (std::abs(squared.z / squaredLength) <= NoShare || std::abs(heightZ) <= NoShare) return along;

    const double sense = direction.x * along.y - direction.y * along.x > 0.0 ? 1.0 : -1.0;
    const double across = std::hypot(direction.x, direction.y) * sense;
    return {-direction.y / across, direction.x / across, 0.0};
}

IFC::IFCMEPPort ReadPort(const json& object)
{
    Require(object.contains("id"), "it must be an object with an \"id\"");
    IFC::IFCMEPPort port;
    port.globalId = ReadGlobalId(object["id"]);
    port.position = ReadCoordinates(object, "at");
    port.direction = ReadCoordinates(object, "dir", port.direction);
    port.widthDirection = ReadCoordinates(object, "width", DefaultWidthDirection(port.direction));
    port.parameters = ReadParameters(object);
    return port;
}

IFC::IFCMEPElement ReadElement(const json& object)
{
    IFC::IFCMEPElement element;
    element.location = ReadCoordinates(object, "at");
    element.xDirection = ReadCoordinates(object, "x", element.xDirection);
    element.zDirection = ReadCoordinates(object, "z", element.zDirection);
    if (object.contains("layer")) {
        Require(object["layer"].is_string(), "the layer must be a text");
        element.layerName = object["layer"].get<std::string>();
    }
    if (object.contains("story")) element.story = ReadWholeNumber<std::int16_t>(object["story"], "story");
    element.parameters = ReadParameters(object);
    if (object.contains("ports")) {
        const json& ports = object["ports"];
        if (ports.is_array()) element.ports.reserve(ports.size());
        ForEachItem(ports, "port", [&](const json& port) { element.ports.push_back(ReadPort(port)); });
    }
    return element;
}

ImportRecord ReadRecord(const json& object)
{
    Require(object.is_object(), "it must be an object");
    if (!object.contains("connect")) return ReadElement(object);

    const json& ids = object["connect"];
    Require(ids.is_array() && ids.size() == 2, "\"connect\" must be a list of two ids");
    return IFC::ConnectionRecord{ReadGlobalId(ids[0]), ReadGlobalId(ids[1])};
}

/// Reads a text where it lies, which a string stream would first copy.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(const std::string& text)
    {
        char* const begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }

    std::size_t GetReadCount() const { return static_cast<std::size_t>(gptr() - eback()); }
};

/// Not every failure of the parser says where it happened, but the stream knows how far it was read.
json Parse(const std::string& text, const json::parser_callback_t& take)
{
    TextBuffer buffer(text);
    std::istream stream(&buffer);
    try {
        return json::parse(stream, take);
    } catch (const json::exception& failure) {
        const std::string_view read(text.data(), buffer.GetReadCount());
        const std::size_t lineStart = read.rfind('\n') + 1;
        const bool overflow = dynamic_cast<const json::out_of_range*>(&failure) != nullptr;
        throw ScriptError(fmt::format("line {}, column {}: {}", std::ranges::count(read, '\n') + 1,
                                      read.size() - lineStart,
                                      overflow ? "the number is too large" : "this is not valid JSON"));
    }
}

/// Reads each record as soon as the parser has it, and lets the parser drop it, so that a file of many
/// records never stands in memory as a whole tree. A malformed file is still refused for its syntax before
/// any of its records is refused for what it holds.
ImportRecords ReadRecords(const std::string& text)
{
    using Event = json::parse_event_t;
    ImportRecords records;
    bool isList = false;
    std::exception_ptr firstFault;
    const auto take = [&](int depth, Event event, const json& parsed) {
        if (depth == 0) {
            isList = isList || event == Event::array_start;
            return true;
        }
        const bool isRecord =
            isList && depth == 1 &&
            (event == Event::object_end || event == Event::array_end || event == Event::value);
        if (!isRecord) return true;
        if (firstFault) return false;
        try {
            records.push_back(ReadRecord(parsed));
        } catch (const ScriptError& error) {
            firstFault = std::make_exception_ptr(
                ScriptError(fmt::format("record {}: {}", records.size() + 1, error.what())));
        } catch (...) {
            firstFault = std::current_exception();
        }
        return false;
    };
    Parse(text, take);
    if (firstFault) std::rethrow_exception(firstFault);
    Require(isList, "the records must be a list");
    return records;
}

}  // namespace

ImportRecords ReadRecordFile(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Ferro::File(file).Read();
    if (!text) throw ScriptError(fmt::format("cannot read \"{}\"", file.string()));

    try {
        return ReadRecords(*text);
    } catch (const ScriptError& error) {
        throw ScriptError(fmt::format("cannot import \"{}\": {}", file.string(), error.what()));
    }
}

}  // namespace Standin
