/*
 * Writes the elements, the selection and the number of loose objects as sections of the script's
 * JSON dump. DumpElements builds an entry with defaults for each element and hands symbols to
 * DumpSymbol, which fills in the part, its parameters and, for extended symbols, tool, class and
 * ports. Elements, selection and port partners are all named by ElementIdOf, so the sections can
 * be matched against each other. Ordering by id and adding zero to coordinates keep the output
 * steady and easy to compare.
 */
#include "host/core/FourCC.h"
#include "host/elements/Group.h"
#include "standin/core/Numbers.h"
#include "standin/elements/ConnectionTypes.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ElementPorts.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/elements/SymbolShape.h"
#include "standin/elements/Toolbox.h"
#include "standin/elements/parameters/Parameters.h"
#include "standin/library/PartParameters.h"
#include "standin/script/Dump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Standin {

namespace {

using BexelElem::Symb;
using ElementRef = Ledra::Ref<Elvo::GeneralElem>;

/// Adding zero turns -0 into 0.
Json DumpVector(Coord3 vector)
{
    return {vector.x + 0.0, vector.y + 0.0, vector.z + 0.0};
}

/// A whole number is written as one, unless it is too large to be exact.
Json DumpCode(double code)
{
    // Every whole number below this limit is exact in a double, as that holds up to 2^53, about
    // 9.007e15. So 3.0 is written as 3, while 2.5 and 1e15 itself stay floating-point numbers.
    constexpr double largest = 1e15;
    return std::abs(code) < largest && code == std::round(code) ? Json(static_cast<std::int64_t>(code))
                                                                : Json(code);
}

// Text is tried before number, and a parameter that yields neither is left out. Only integer types
// go through DumpCode, so a length of 2.0 stays a floating-point number.
Json DumpScalars(const Lumo::ParameterBlock& block)
{
    Json scalars = Json::object();
    for (std::int32_t index = 0; index < block.Count(); ++index) {
        const std::string name(block.NameAt(index));
        if (const auto text = block.TextAt(index))
            scalars[name] = *text;
        else if (const auto number = block.NumberAt(index))
            scalars[name] =
                LumoIsIntType(block.InfoAt(index)->type) ? DumpCode(*number) : Json(*number + 0.0);
    }
    return scalars;
}

// Null for a free port, otherwise an array of the partner's element id and the partner's position
// among that element's ports, counted from 0. [7, 1] means the second port of element 7.
Json DumpPartner(const Ledra::Ref<Ledra::Object>& port)
{
    const auto partner = PartnerOf(port);
    if (!partner) return nullptr;
    const ElementRef element = ElementOf(partner);
    // The position follows the order of PortsOf, the same order in which DumpPorts lists the
    // ports, so it can be used as an index into that element's "ports".
    const auto ports = PortsOf(element);
    return {ElementIdOf(element), std::ranges::find(ports, partner) - ports.begin()};
}

/// The name of the type, or the stored text when the module knows no such type.
std::string ConnectionTypeName(std::string_view stored, PartDomain domain)
{
    // Equipment may carry a type of another trade.
    for (const PartDomain offering : {domain, PartDomain::Duct, PartDomain::Pipe, PartDomain::Tray})
        for (const ConnectionTypeText& type : ConnectionTypesOf(offering))
            if (VM::Guid(type.guid) == VM::Guid(stored)) return type.name;
    // Also reached when the module has given no callbacks, since every list of types is then
    // empty.
    return std::string(stored);
}

// The associations tell how many ports there are, but their geometry and texts come from the
// element's parameters. This relies on PortsOf giving the ports in the order of the parameter
// rows. A round section has its width written as its height too.
Json DumpPorts(const Symb& element)
{
    const Placement placement = PlacementOf(element);
    const PartParameters part(*element.GetAddParPtr(), placement);
    Json ports = Json::array();
    for (const auto& port : PortsOf(element.GetRef())) {
        // Taken before the entry is added, so it is the port's place counted from 0. The text
        // table counts rows from 1: the second port has index 1 and reads row 2.
        const int index = static_cast<int>(ports.size());
        const auto text = [&](int column) {
            return Text(*element.GetAddParPtr(), Parameter::PortTexts, {index + 1, column});
        };
        const Pose pose = part.GetPose(Parameter::PortRows, index);
        const Section section = part.GetSection(index);
        // Poses are relative to the element. A position needs the whole placement, while the
        // directions go through VectorToProject, as a direction has no location to shift.
        ports.push_back({{"position", DumpVector(placement.ToProject(pose.position))},
                         {"direction", DumpVector(placement.VectorToProject(pose.direction))},
                         {"widthDirection", DumpVector(placement.VectorToProject(pose.widthDirection))},
                         {"shape", DumpCode(part.PortValue(index, PortColumn::Shape))},
                         {"width", section.width},
                         {"height", section.shape == SectionShape::Round ? section.width : section.height},
                         {"system", DumpCode(ParseNumber(text(PortTextColumn::System)).value_or(0.0))},
                         {"connectionType",
                          ConnectionTypeName(text(PortTextColumn::ConnectionType), part.GetDomain(index))},
                         {"partner", DumpPartner(port)}});
    }
    return ports;
}

void DumpSymbol(const Symb& element, Json& entry)
{
    entry["part"] = element.GetLibPartId().GetName();
    entry["parameters"] = DumpScalars(*element.GetAddParPtr());
    // A plain symbol keeps the null tool, null class and empty port list that its entry began
    // with.
    if (!element.IsExtended()) return;

    const auto tool = Toolbox::Get().GetToolOfUnID(element.GetCreatorToolUnID());
    // An element made by the object tool keeps a null tool, as does one whose creator tool the
    // toolbox does not know.
    if (tool && *tool != Toolbox::ObjectTool) entry["tool"] = VM::FourCCText(tool->GetSubtype());
    if (const auto object = ModuleObjectOf(element.GetRef())) {
        const std::string_view name = object->GetClassInfo().GetName();
        // Cuts off the namespace: "A::B" gives "B". Without a colon, rfind returns npos, and
        // adding 1 wraps to 0, so the whole name remains.
        entry["class"] = name.substr(name.rfind(':') + 1);
    }
    entry["ports"] = DumpPorts(element);
}

Json DumpElements()
{
    // The map sorts by id, so the dump does not depend on the order in which the database lists
    // its elements.
    std::map<int, ElementRef> byId;
    for (const ElementRef& element : ModelDatabase::Get().GetElements())
        byId.emplace(ElementIdOf(element), element);

    // Groups get numbers from 1 in the order in which the elements first mention them. Elements in
    // groups A, B and A give 1, 2 and 1, so a number holds only within one dump.
    std::map<Ledra::Ref<BexelElem::Group>, std::size_t> groupNumbers;
    Json elements = Json::array();
    for (const auto& [id, element] : byId) {
        // Every key is set here, so elements without a part still have entries of the same form.
        Json entry{{"id", id},
                   {"guid", "{" + element->GetGuid().ToUniString() + "}"},
                   {"type", VM::FourCCText(GetTypeCode(element->GetElemType()))},
                   {"tool", nullptr},
                   {"class", nullptr},
                   {"part", nullptr},
                   {"story", element->GetFloorNumber()},
                   {"layer", element->GetLayer()},
                   {"group", nullptr},
                   {"parameters", Json::object()},
                   {"ports", Json::array()}};
        if (const auto group = BexelElem::Group::GetGroupOf(element))
            entry["group"] = groupNumbers.try_emplace(group, groupNumbers.size() + 1).first->second;
        if (const auto symbol = Ledra::DynamicCast<Symb>(element)) DumpSymbol(*symbol, entry);
        elements.push_back(std::move(entry));
    }
    return elements;
}

Json DumpSelection()
{
    Json ids = Json::array();
    for (const ElementRef& element : Selection::Get().GetElements()) ids.push_back(ElementIdOf(element));
    return ids;
}

const DumpSections sections{
    {"elements", &DumpElements, -2},
    {"selection", &DumpSelection, -1},
    {"loose", [] { return Json(FindLooseObjects().size()); }},
};

}  // namespace

}  // namespace Standin
