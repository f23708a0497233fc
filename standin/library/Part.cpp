/*
 * Combines a PartKind with one element's parameters and placement to answer questions about its
 * geometry. Regenerate writes to the parameters, while the geometry queries only read them. GetBox
 * and MakeBody build the same figure from the kind, so both describe the same pieces. Kinds answer
 * partly in the part frame and partly in the element's local frame, so some results pass through
 * PartFrame before the placement and others do not.
 */
#include "standin/library/Part.h"

#include "standin/library/PartKind.h"
#include "standin/solids/Body.h"

namespace Standin {

namespace {

Figure ModelFigure(const PartKind& kind, const PartParameters& part)
{
    Figure figure;
    kind.Model(part, figure);
    return figure;
}

}  // namespace

// The defaults sit behind a shared pointer, so copies of a part share one block, and its address
// survives a move of the part.
Part::Part(Identity identity, std::shared_ptr<const PartKind> kind, Lumo::ParameterBlock defaults)
    : identity(std::move(identity)),
      kind(std::move(kind)),
      defaults(std::make_shared<const Lumo::ParameterBlock>(std::move(defaults)))
{
}

void Part::Regenerate(Lumo::ParameterBlock& parameters, const Placement& placement) const
{
    PartEditor part(parameters, placement);
    // When the kind declines, the change marks and the set program stay as they are too, and no
    // fault is applied.
    if (!kind->CanRegenerate(part)) return;

    // The copy must be taken before the kind overwrites the parameters, and is made only when a
    // fault will need it.
    const Lumo::ParameterBlock before = fault ? parameters : Lumo::ParameterBlock{};
    kind->Regenerate(part);
    // The marks are cleared after the kind has run, so it can still read them, and the port count
    // is the one it leaves behind.
    for (int port = 0, count = part.GetPortCount(); port < count; ++port)
        part.SetPortValue(port, PortColumn::ChangeMark, 0);
    part.Set(Parameter::SetProgram, 0);
    // Runs last so that no later step overwrites what the fault changed.
    if (fault) fault(before, parameters);
}

std::vector<Coord3> Part::GetHotspots(const Lumo::ParameterBlock& parameters,
                                      const Placement& placement) const
{
    std::vector<Coord3> hotspots = kind->GetHotspots({parameters, placement});
    // Kinds give hotspots in the element's local frame, so the part frame is not applied here,
    // unlike in GetMeasuringPoint.
    for (Coord3& hotspot : hotspots) hotspot = placement.ToProject(hotspot);
    return hotspots;
}

std::vector<Line> Part::GetPickableLines(const Lumo::ParameterBlock& parameters,
                                         const Placement& placement) const
{
    std::vector<Line> lines = kind->GetPickableLines({parameters, placement});
    for (Line& line : lines) line = {placement.ToProject(line.start), placement.ToProject(line.end)};
    return lines;
}

Coord3 Part::GetMeasuringPoint(const Lumo::ParameterBlock& parameters, const Placement& placement) const
{
    const PartParameters part(parameters, placement);
    return placement.ToProject(part.GetFrame().ToLocal(kind->GetMeasuringPoint(part)));
}

Box3 Part::GetBox(const Lumo::ParameterBlock& parameters, const Placement& placement) const
{
    const PartParameters part(parameters, placement);
    Box3 box = ModelFigure(*kind, part).GetBox(part.GetFrame(), placement);
    // Both boxes are in project coordinates by now, so they can be merged directly.
    Include(box, BoxAround(GetHotspots(parameters, placement)));
    // With neither pieces nor hotspots, the box shrinks to the point of the placement instead of
    // staying empty.
    if (IsEmpty(box)) Include(box, placement.location);
    return box;
}

Body Part::MakeBody(const Lumo::ParameterBlock& parameters, const Placement& placement) const
{
    const PartParameters part(parameters, placement);
    return ModelFigure(*kind, part).MakeBody(part.GetFrame(), placement);
}

std::vector<Line> Part::GetMarkings(const Lumo::ParameterBlock& parameters, const Placement& placement) const
{
    const PartParameters part(parameters, placement);
    Markings markings;
    kind->Mark(part, markings);

    const PartFrame frame = part.GetFrame();
    std::vector<Line> lines = markings.GetLines();
    for (Line& line : lines)
        line = {placement.ToProject(frame.ToLocal(line.start)), placement.ToProject(frame.ToLocal(line.end))};
    return lines;
}

}  // namespace Standin
