/*
 * Turns script arguments into building elements. Helpers read the numbers in the order of the
 * usage text and give an extent in the element's own frame with its place in the project. Place,
 * PlaceOpening and PlaceCurtainWall then open a command, call Create inside it and complete it.
 * Arguments are read before the command opens, and the code after a failed check relies on Fail
 * not returning.
 */
#include "host/coordination/SolidOperations.h"
#include "standin/coordination/Building.h"
#include "standin/core/Host.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"
#include "standin/interaction/PointInput.h"
#include "standin/script/Action.h"

#include <fmt/core.h>

#include <algorithm>

namespace Standin {
namespace {

using BexelElem::BuildingElement;
using BexelElem::BuildingElementData;
using Elvo::ElementType;

/// A coordinate or an elevation, within the model's reach.
double Coordinate(Action& action)
{
    const double value = action.Number();
    if (!IsWithinReach({value, 0.0, 0.0})) action.Fail("stay within 1,000 km of the origin");
    return value;
}

double Size(Action& action)
{
    const double size = Coordinate(action);
    if (size <= 0.0) action.Fail("a size must be above 0");
    return size;
}

/// The script gives elevations above project zero, and an element keeps them above its story.
void ReadHeights(Action& action, Box3& extent, std::int16_t story = GetCurrentStory())
{
    // With a story level of 3, BOTTOM 3 and TOP 5.5 become 0 and 2.5. The story must be the one
    // the element ends up on.
    const double storyLevel = ModelDatabase::Get().GetFloorLevel(story);
    extent.zMin = Coordinate(action) - storyLevel;
    extent.zMax = Coordinate(action) - storyLevel;
    if (extent.zMax <= extent.zMin) action.Fail("TOP must lie above BOTTOM");
}

/// X1 Y1 X2 Y2 THICKNESS BOTTOM TOP
BuildingElementData AlongCentreLine(Action& action, ElementType type)
{
    // A braced list is evaluated from left to right, so x is read before y. Parentheses would
    // leave that order open.
    const Coord2 start{Coordinate(action), Coordinate(action)};
    const Coord2 run{Coordinate(action) - start.x, Coordinate(action) - start.y};
    const double length = std::hypot(run.x, run.y);
    if (length == 0.0) action.Fail("the two ends must differ");

    const double half = Size(action) / 2.0;
    // The box runs along local x from the first end, with the thickness split evenly about the
    // line. For 0 0 3 4 and a thickness of 0.2 the length is 5, y goes from -0.1 to 0.1 and the
    // angle is atan2(4, 3), about 0.93 radians.
    BuildingElementData data{type, {0.0, -half, length, half}, start, std::atan2(run.y, run.x)};
    ReadHeights(action, data.extent);
    return data;
}

/// X1 Y1 X2 Y2 BOTTOM TOP
BuildingElementData BetweenCorners(Action& action, ElementType type)
{
    const Coord2 a{Coordinate(action), Coordinate(action)};
    const Coord2 b{Coordinate(action), Coordinate(action)};
    if (a.x == b.x || a.y == b.y) action.Fail("the corners must differ in both x and y");

    // The corners may come in either order: 5 1 and 2 4 give the origin 2 1 and a box of 3 by 3.
    BuildingElementData data{
        type, {0.0, 0.0, std::abs(b.x - a.x), std::abs(b.y - a.y)}, {std::min(a.x, b.x), std::min(a.y, b.y)}};
    ReadHeights(action, data.extent);
    return data;
}

/// X Y WIDTH DEPTH BOTTOM TOP
BuildingElementData AboutCentre(Action& action, ElementType type)
{
    const Coord2 centre{Coordinate(action), Coordinate(action)};
    const Coord2 half{Size(action) / 2.0, Size(action) / 2.0};
    BuildingElementData data{type, {-half.x, -half.y, half.x, half.y}, centre};
    ReadHeights(action, data.extent);
    return data;
}

// Puts the element on the current story, for which ReadHeights computes heights by default. The
// callers hold an open command around it.
template <class Element = BuildingElement>
BuildingElementRef Create(const BuildingElementData& data)
{
    const auto element = Ledra::New<Element>();
    element->SetData(data);
    element->SetFloorNumber(GetCurrentStory());
    ModelDatabase::Get().AddElement(element);
    return element;
}

void Place(const char* undoName, const BuildingElementData& data)
{
    Command command(undoName);
    Create(data);
    command.Complete();
}

// An opening is described in the frame of its wall: START runs along the wall from its first end,
// and the opening's data gets no origin of its own.
void PlaceOpening(Action& action, const char* undoName, ElementType type)
{
    const auto wall = Ledra::DynamicCast<BuildingElement>(RequireElement(action.ElementId()));
    if (!wall || wall->GetElemType() != ElementType::Wall) action.Fail("an opening needs a wall");

    const Box3& within = wall->GetData().extent;
    // Copying the extent of the wall gives the opening the full thickness; x and z are replaced
    // below.
    BuildingElementData data{type, within};
    data.extent.xMin = action.Number();
    data.extent.xMax = data.extent.xMin + Size(action);
    // The story of the wall, not the current one, since the heights are compared with those of the
    // wall.
    ReadHeights(action, data.extent, wall->GetFloorNumber());
    // Allows for rounding: START 0.1 and WIDTH 0.2 add up to slightly more than 0.3 and must still
    // fit a wall of length 0.3.
    constexpr double Tolerance = 1e-9;
    if (data.extent.xMin < -Tolerance || data.extent.xMax > within.xMax + Tolerance ||
        data.extent.zMin < within.zMin - Tolerance || data.extent.zMax > within.zMax + Tolerance) {
        const double storyLevel = ModelDatabase::Get().GetFloorLevel(wall->GetFloorNumber());
        action.Fail(fmt::format(
            "the opening must lie within its wall: from 0 to {:g} along it, and from {:g} to {:g} "
            "in height",
            within.xMax, within.zMin + storyLevel, within.zMax + storyLevel));
    }
    data.filled = !action.HasMore() || action.Choice({"empty", "filled"}) == 1;

    Command command(undoName);
    const BuildingElementRef opening = Create<BexelElem::Opening>(data);
    // Create has set the current story, while the heights were computed for the story of the wall.
    opening->SetFloorNumber(wall->GetFloorNumber());
    AddPiece(wall, opening);
    command.Complete();
}

void PlaceCurtainWall(Action& action)
{
    constexpr int MostPanels = 1000;
    constexpr double FrameShare = 0.05;
    const BuildingElementData data = AlongCentreLine(action, ElementType::CurtainWall);
    const int panels = action.Integer();
    if (panels < 1 || panels > MostPanels)
        action.Fail(fmt::format("PANELS must lie between 1 and {}", MostPanels));

    Command command("Create Curtain Wall");
    const BuildingElementRef wall = Create<BexelElem::CurtainWall>(data);
    const auto addPart = [&](BexelElem::CurtainWallPartKind kind, double from, double to) {
        BuildingElementData part{
            .type = ElementType::CurtainWallPart, .extent = data.extent, .partKind = kind};
        part.extent.xMin = from;
        part.extent.xMax = to;
        AddPiece(wall, Create(part));
    };

    // A frame stands between each two panels.
    const double bay = data.extent.xMax / panels;
    // A frame takes half its width from the bay on either side of a joint. A wall of length 10
    // with 4 panels has bays of 2.5 and frames 0.125 wide: the first panel ends at 2.4375, its
    // frame goes on to 2.5625, and the last panel runs from 7.5625 to 10.
    const double halfFrame = bay * FrameShare / 2.0;
    for (int i = 0; i < panels; ++i) {
        const bool last = i + 1 == panels;
        const double joint = (i + 1) * bay;
        // The outer panels reach the ends of the wall, as no frame stands there, so n panels come
        // with n - 1 frames.
        addPart(BexelElem::CurtainWallPartKind::Panel, i == 0 ? 0.0 : i * bay + halfFrame,
                last ? joint : joint - halfFrame);
        if (!last) addPart(BexelElem::CurtainWallPartKind::Frame, joint - halfFrame, joint + halfFrame);
    }
    command.Complete();
}

void Subtract(Action& action)
{
    const auto target = RequireElement(action.ElementId());
    const auto tool = RequireElement(action.ElementId());
    if (target == tool) action.Fail("name two different elements");
    // A link that exists already, with whichever operation, is left as it is, and no command is
    // opened.
    if (CSG::IsConnected(target, tool)) return;

    Command command("Solid Element Operation");
    CSG::AddLink(target, tool, CSG::Operation::Subtract);
    command.Complete();
}

const Actions actions{
    {"wall", "X1 Y1 X2 Y2 THICKNESS BOTTOM TOP",
     [](Action& a) { Place("Create Wall", AlongCentreLine(a, ElementType::Wall)); }},
    {"beam", "X1 Y1 X2 Y2 WIDTH BOTTOM TOP",
     [](Action& a) { Place("Create Beam", AlongCentreLine(a, ElementType::Beam)); }},
    {"slab", "X1 Y1 X2 Y2 BOTTOM TOP",
     [](Action& a) { Place("Create Slab", BetweenCorners(a, ElementType::Slab)); }},
    {"zone", "X1 Y1 X2 Y2 BOTTOM TOP",
     [](Action& a) { Place("Create Zone", BetweenCorners(a, ElementType::Zone)); }},
    {"column", "X Y WIDTH DEPTH BOTTOM TOP",
     [](Action& a) { Place("Create Column", AboutCentre(a, ElementType::Column)); }},
    {"lamp", "X Y WIDTH DEPTH BOTTOM TOP",
     [](Action& a) { Place("Create Lamp", AboutCentre(a, ElementType::Lamp)); }},
    {"opening", "door|window #WALL START WIDTH BOTTOM TOP [empty]",
     [](Action& a) {
         a.Choice({"door", "window"}) == 0 ? PlaceOpening(a, "Create Door", ElementType::Door)
                                           : PlaceOpening(a, "Create Window", ElementType::Window);
     }},
    {"curtain-wall", "X1 Y1 X2 Y2 THICKNESS BOTTOM TOP PANELS", &PlaceCurtainWall},
    {"subtract", "#TARGET #TOOL", &Subtract},
};

}  // namespace
}  // namespace Standin
