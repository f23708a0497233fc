/*
 * Turns a script of box lines into the body of a part whose ports come from its rows. WithScript
 * parses the text and returns a new kind with the same domain and port count, and Model draws its
 * boxes. If the script yields none, Model draws one block around the ports instead. Regenerate,
 * Model, Mark and GetMeasuringPoint all find a port through the same helper, from the host row and
 * the port's length.
 */
#include "standin/library/kinds/Kinds.h"

#include "standin/core/Numbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

namespace Standin {

namespace {

/// Reads `box x0 y0 z0 x1 y1 z1`.
std::optional<Box3> ParseBoxLine(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "box") return std::nullopt;
    std::array<Coord3, 2> corners;
    for (Coord3& corner : corners) {
        for (double* coordinate : {&corner.x, &corner.y, &corner.z}) {
            // Running out of words and a word that is not a number end the same way: the whole
            // line is dropped, not just the bad coordinate.
            const auto number = words >> word ? ParseNumber(word) : std::nullopt;
            if (!number) return std::nullopt;
            *coordinate = *number;
        }
    }
    // A word after the sixth number also rejects the line.
    if (words >> word) return std::nullopt;
    return BoxAround(corners);
}

std::vector<Box3> ParseBoxes(std::string_view script)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word, and a box on the first line would not
    // be recognised.
    if (script.starts_with(ByteOrderMark)) script.remove_prefix(ByteOrderMark.size());
    std::string text(script);
    // This handles line ends of either character or both. A pair leaves an empty line between two
    // others, which ParseBoxLine rejects without harm.
    std::ranges::replace(text, '\r', '\n');

    std::vector<Box3> boxes;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto box = ParseBoxLine(line)) boxes.push_back(*box);
    return boxes;
}

/// A part that the generator wrote. Its ports stand on the roots in its host rows, and its body is boxes.
class Generated final : public PartKind {
public:
    Generated(PartDomain domain, int portCount, std::vector<Box3> boxes = {})
        : domain(domain), portCount(portCount), boxes(std::move(boxes))
    {
    }

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, portCount, /*withNominalDiameter=*/true);
        part.AddLength(Parameter::TopLevel);
        part.AddLength(Parameter::BottomLevel);
        part.AddFlag("HX_show2DHotspotsIn3D");
        part.AddArray("MEP_ConInfo", portCount, 3, Lumo::VarType::String);
        part.AddArray(Parameter::HostRows, portCount, PortColumn::Count);
        part.AddArray("vm_AddConnections", portCount, 2);
        for (int port = 0; port < portCount; ++port) {
            // The roots start at the origin; the real ones are expected in the host rows before
            // the ports mean anything.
            part.SetPose(Parameter::HostRows, port, OutletAt({}));
            part.AddInteger(PerPort("ConToolType_", port), static_cast<int>(domain));
            for (const char* text : {"ConType_", "ConConnectorType_", "ConNominalWidth_"})
                part.Add(PerPort(text, port), Lumo::VarType::String);
            for (const char* length :
                 {"ConWidth_", "ConDepth_", "ConWallThickness_", "ConLength_", "ConConnectorWidth_",
                  "ConConnectorWidth2_", "ConPosX_", "ConPosY_", "ConPosZ_"})
                part.AddLength(PerPort(length, port));
        }
    }

    void Regenerate(PartEditor& part) const override
    {
        // The loop uses the part's own count, because portCount is what the parent declares and a
        // generated part may have fewer ports.
        for (int port = 0, count = part.GetPortCount(); port < count; ++port) {
            part.PlacePort(port, Port(part, port));
            part.Set(PerPort("ConWidth_", port), part.PortValue(port, PortColumn::Width));
            part.Set(PerPort("ConDepth_", port), part.PortValue(port, PortColumn::Height));
        }
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        std::vector<Pose> ports;
        Box3 aroundPorts = EmptyBox;
        double largestSize = 0.0;
        for (int port = 0, count = part.GetPortCount(); port < count; ++port) {
            const Section section = part.GetSection(port);
            ports.push_back(Port(part, port));
            Include(aroundPorts, ports.back().position);
            // Taking in the root as well as the port makes the block cover the whole length
            // between them.
            Include(aroundPorts, part.GetPose(Parameter::HostRows, port).position);
            largestSize = std::max({largestSize, section.width, section.height});
        }
        for (const Box3& box : boxes) figure.AddBox(GrowBetweenPorts(box, part.GetInsulation(), ports));
        // The margin is half the largest port size plus the insulation: a largest size of 0.3 with
        // insulation of 0.02 gives 0.17. Without ports there is nothing to enclose, and nothing is
        // drawn.
        if (boxes.empty() && !ports.empty())
            figure.AddBox(GrowBetweenPorts(aroundPorts, largestSize / 2 + part.GetInsulation(), ports));
    }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        for (int port = 0, count = part.GetPortCount(); port < count; ++port)
            markings.AddLoop(part.GetSection(port).OutlineAt(Port(part, port)));
    }

    Coord3 GetMeasuringPoint(const PartParameters& part) const override
    {
        // A midpoint needs two ports; with fewer, the origin serves.
        if (part.GetPortCount() < 2) return {};
        return 0.5 * (Port(part, 0).position + Port(part, 1).position);
    }

    PartKindPtr WithScript(std::string_view script) const override
    {
        // The new kind leaves this one unchanged, so parts that share it keep their body.
        return std::make_shared<Generated>(domain, portCount, ParseBoxes(script));
    }

private:
    // The port stands its length away from the root, in the direction the root faces: a root at x
    // = 0.5 facing +X with a length of 0.1 puts it at x = 0.6.
    static Pose Port(const PartParameters& part, int port)
    {
        const Pose root = part.GetPose(Parameter::HostRows, port);
        return root.MovedTo(root.position + part.PortValue(port, PortColumn::Length) * root.direction);
    }

    PartDomain domain;
    int portCount;
    std::vector<Box3> boxes;
};

}  // namespace

PartKindPtr MakeGenerated(PartDomain domain, int portCount)
{
    return std::make_shared<Generated>(domain, portCount);
}

}  // namespace Standin
