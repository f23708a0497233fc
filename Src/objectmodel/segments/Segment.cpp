/*
 * Passes a segment's size, system and drawing requests on to helpers shared by objects with two
 * end ports. No size is cached here: reads go to port 0, while the size setters hand over the
 * whole segment. The reads therefore describe the segment only as long as both ends agree.
 */
#include "objectmodel/segments/Segment.h"

#include "geometry/Transformation.h"
#include "objectmodel/EndPorts.h"
#include "utility/feedback/Outlines.h"

namespace ObjectModel {

bool Segment::HasEndPorts() const
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    return ObjectModel::HasEndPorts(*this);
}

Topology::Shape Segment::GetShape() const
{
    return GetConstPort(0)->GetShape();
}

double Segment::GetWidth() const
{
    return GetConstPort(0)->GetWidth();
}

double Segment::GetHeight() const
{
    return GetConstPort(0)->GetHeight();
}

void Segment::SetShape(Topology::Shape shape)
{
    SetEndShapes(*this, shape);
}

void Segment::SetWidth(double width)
{
    SetEndWidths(*this, width);
}

void Segment::SetHeight(double height)
{
    SetEndHeights(*this, height);
}

void Segment::SetSameConnection(bool same)
{
    ModifyParams([&](Params& params) { SetBoolParam(params, Param::SameConnections, same); });
}

// The own port is ignored, because the size is matched for the segment as a whole.
void Segment::MatchSizeToPort(const PortRef&, const ConstPortRef& target, bool swapSizes)
{
    MatchEndsToPort(*this, target, swapSizes);
}

Topology::ConstPortRef Segment::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

void Segment::SetMEPSystem(std::int16_t system, bool regenerate)
{
    SetSystemOfFirstPorts(*this, EndPortCount, system, regenerate);
}

void Segment::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

Kelvra::Transformation Segment::GetPartFrame() const
{
    const PositionFrame frame = GetPositionFrame();
    return Kelvra::Transformation::FromAxes(frame.origin, frame.axes.first, frame.axes.second);
}

std::string Segment::NameForEnd(std::string_view prefix, int end)
{
    return std::string(prefix) + std::to_string(Topology::RowOfPort(end));
}

}  // namespace ObjectModel
