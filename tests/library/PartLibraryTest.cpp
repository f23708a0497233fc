/*
 * Regenerates library parts with chosen parameters and compares their ports, hotspots, boxes and
 * volumes with values worked out by hand, or with rules that each placeable part has to keep. A
 * test typically makes a Sample, edits its parameter block, calls Regenerate and only then reads
 * ports or builds a body, because dependent values follow the edits at that call. Samples have a
 * block of their own, but the parts behind them belong to the one library that PartLibrary::Get
 * returns. Faults and added parts therefore act on that shared library and not on a single sample.
 */
#include "standin/library/PartLibrary.h"

#include "standin/elements/parameters/Parameters.h"
#include "standin/library/PartParameters.h"
#include "standin/solids/Body.h"
#include "tests/support/Scenario.h"

#include <cmath>
#include <numbers>

namespace Standin {
namespace {

using std::numbers::pi;
using Testing::Near;

// Converts each coordinate to double, so integers and doubles can be mixed, and compares the
// distance between the points, not each axis by itself.
MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Length(arg - Coord3{double(x), double(y), double(z)}) < 1e-9;
}

/// The parameters of one element of a part.
struct Sample : PartEditor {
    explicit Sample(const Part& part) : PartEditor(block, {}), part(part), block(part.GetDefaultParameters())
    {
    }
    // The name has to be in the library, since the result of the lookup is dereferenced as it is.
    explicit Sample(std::string_view name) : Sample(*PartLibrary::Get().FindByName(name)) {}

    void Regenerate(const Placement& placement = {}) { part.Regenerate(block, placement); }
    Pose Port(int port) const { return GetPose(Parameter::PortRows, port); }
    Body MakeBody() const { return part.MakeBody(block, {}); }
    // Writes parameters only. Other ports and lengths that depend on this size follow at the next
    // Regenerate.
    void Resize(int port, SectionShape shape, double width, double height)
    {
        SetPortValue(port, PortColumn::Shape, static_cast<int>(shape));
        SetPortValue(port, PortColumn::Width, width);
        SetPortValue(port, PortColumn::Height, height);
    }

    // Refers to the library's own part, while the block below is a copy that a test can change
    // without touching the part's defaults.
    const Part& part;
    Lumo::ParameterBlock block;
};

class Library : public Testing::Scenario {
protected:
    static std::vector<const Part*> ServiceParts()
    {
        const PartLibrary& library = PartLibrary::Get();
        return library.GetPlaceableDescendants(*library.FindByName("MEP Element"));
    }

    /// A length of the port's own section, joined on outside it.
    static Body NeighbourAt(const Sample& sample, int port)
    {
        // A port's direction points away from its part, so this cell lies wholly outside, and any
        // volume shared with the body means that the body passes its port.
        const Pose pose = sample.Port(port);
        const Section section = sample.GetSection(port);
        Body body;
        body.Unite(*ConvexCell::Between(
            section.OutlineAt(pose), section.OutlineAt(pose.MovedTo(pose.position + 0.3 * pose.direction))));
        return body;
    }
};

TEST_F(Library, EachGeneratedKindLiesBelowItsToolAndTheFourWayFittingsBelowTheirOwn)
{
    const PartLibrary& library = PartLibrary::Get();
    // The first number of a row must lead to the base of the tool itself, the second to a direct
    // child of that base.
    for (const auto& [tool, toolBase, generatedBase] : {std::tuple{"DFF ", 251, 299},
                                                        {"PFF ", 262, 303},
                                                        {"DFT ", 250, 300},
                                                        {"PFT ", 261, 304},
                                                        {"DIL ", 253, 301},
                                                        {"PIL ", 263, 305},
                                                        {"FE  ", 270, 302}}) {
        EXPECT_EQ(library.FindToolBase(tool), library.FindSupportBase(toolBase)) << tool;
        EXPECT_EQ(library.GetParent(*library.FindSupportBase(generatedBase)), library.FindToolBase(tool))
            << tool;
    }
    EXPECT_FALSE(library.DerivesFrom(*library.FindToolDefault("PFF "), *library.FindToolBase("PWJ ")));
    EXPECT_FALSE(library.DerivesFrom(*library.FindToolDefault("CFF "), *library.FindToolBase("CTJ ")));
    // Names and ids have to be unique: with a duplicate, the lookup could return only one of the
    // two parts and the comparison of addresses would fail for the other.
    for (const Part& part : library.GetParts()) {
        EXPECT_TRUE(library.DerivesFrom(part, library.GetPlainObjectSubtype())) << part.GetName();
        EXPECT_EQ(library.FindByName(part.GetName()), &part);
        EXPECT_EQ(library.FindById(part.GetId()), &part);
    }
}

TEST_F(Library, PortsFollowTheFrameAndASecondRegenerationChangesNothing)
{
    // Both axes have unit length and are at right angles, as 1*2 + 2*1 - 2*2 = 0. The frame
    // therefore turns the part without stretching it, and the volumes can be compared.
    const PartFrame frame{{1, -2, 3}, Unit({1, 2, 2}), Unit({2, 1, -2})};
    for (const Part* part : ServiceParts()) {
        SCOPED_TRACE(part->GetName());
        // Is never regenerated, so this also requires the default parameters to be settled as they
        // come.
        const Sample standard(*part);
        Sample turned(*part);
        turned.SetVector(Parameter::Frame, 1, 1, frame.origin);
        turned.SetVector(Parameter::Frame, 2, 1, frame.xAxis);
        turned.SetVector(Parameter::Frame, 3, 1, frame.yAxis);
        turned.Regenerate();
        for (int port = 0; port < standard.GetPortCount(); ++port) {
            EXPECT_NEAR(Length(turned.Port(port).position - frame.ToLocal(standard.Port(port).position)), 0,
                        1e-12);
            EXPECT_NEAR(
                Length(turned.Port(port).direction - frame.VectorToLocal(standard.Port(port).direction)), 0,
                1e-12);
            // For unit vectors the cross product has length 1 only at a right angle, so the width
            // direction must have turned along with the port.
            EXPECT_NEAR(Length(Cross(turned.Port(port).direction, turned.Port(port).widthDirection)), 1,
                        1e-12);
        }
        // A copy of the block after the first pass. If Regenerate worked from its own results, for
        // instance by applying the frame to ports already turned, the second pass would differ.
        const Lumo::ParameterBlock once = turned.block;
        turned.Regenerate();
        EXPECT_TRUE(turned.block == once);
        EXPECT_NEAR(turned.MakeBody().GetVolume(), standard.MakeBody().GetVolume(), 1e-9);
    }
}

TEST_F(Library, EveryBodyReachesItsPortsAndInsulationNeverPassesThem)
{
    const Placement placement{{40, 50, 6}, 0.3, true};
    for (const Part* part : ServiceParts()) {
        for (SectionShape shape : {SectionShape::Rectangle, SectionShape::Round, SectionShape::Oval}) {
            SCOPED_TRACE(part->GetName() + " in shape " + std::to_string(static_cast<int>(shape)));
            Sample sample(*part);
            // Parts of the other domains keep their own shape and simply run through the loop
            // three times.
            if (sample.GetDomain(0) == PartDomain::Duct)
                sample.SetPortValue(0, PortColumn::Shape, static_cast<int>(shape));
            sample.Set(Parameter::InsulationShown, 1);
            sample.Regenerate();

            for (int port = 0; port < sample.GetPortCount(); ++port) {
                Body neighbour = NeighbourAt(sample, port);
                EXPECT_LT(CommonVolume(sample.MakeBody(), neighbour), 1e-12) << port;
                // Outside the port the two may touch but not overlap. Moved 0.001 back into the
                // part, the neighbour must overlap the body, so a body that stops further short of
                // its port fails.
                neighbour.Place({-1e-3 * sample.Port(port).direction});
                EXPECT_GT(CommonVolume(sample.MakeBody(), neighbour), 0.0) << port;
            }
            // The stated box, widened by 1e-9 for rounding, must already hold the body: including
            // the body's own box may not enlarge it.
            Box3 box = Grown(part->GetBox(sample.block, placement), 1e-9);
            const Box3 stated = box;
            Include(box, part->MakeBody(sample.block, placement).GetBox());
            EXPECT_EQ(box, stated);
        }
    }
}

TEST_F(Library, TrialElementsWithoutExtentStayFinite)
{
    for (const Part* part : ServiceParts()) {
        Sample sample(*part);
        for (const char* name : {"MEP_StraightLength", "MEP_BendAngle", "MEP_BranchAngle"})
            sample.Set(name, 0);
        // The zero vector leaves the frame without a usable second axis, on top of the zero length
        // and angles.
        for (Coord3 secondAxis : {Coord3{0, 1, 0}, Coord3{}}) {
            sample.SetVector(Parameter::Frame, 3, 1, secondAxis);
            sample.Regenerate();
            // One nan or infinity among the volume and the port values makes the whole sum
            // non-finite, so a single check covers them all.
            double sum = sample.MakeBody().GetVolume();
            for (int port = 0; port < sample.GetPortCount(); ++port)
                for (int column = 1; column <= PortColumn::Count; ++column)
                    sum += sample.PortValue(port, column);
            EXPECT_TRUE(std::isfinite(sum)) << part->GetName();
        }
    }
}

TEST_F(Library, ABendsPortsLieALegFromItsCorner)
{
    struct Case {
        const char* part;
        int type;
        bool flanged;
        double radius;
        double throat;
    };
    for (const Case& c : {Case{"Duct Bend 13", 1, false, 0.5, 0},
                          {"Duct Bend 13", 2, false, 0.25, 0.05},
                          {"Pipe Bend 13", 8, false, 0.17145, 0},
                          {"Pipe Bend 13", 8, true, 0.17145, 0.02},
                          {"Cable Tray Bend 13", 3, false, 0.15, 0.05}}) {
        // Runs from nearly straight to nearly folded back. At 179 degrees the tangent is about
        // 115, so the leg is more than a hundred radii long.
        for (double degrees : {0.01, 30.0, 90.0, 179.0}) {
            Sample bend(c.part);
            bend.Set("MEP_BendTypeID", c.type);
            bend.Set("MEP_BendAngle", degrees);
            // Runs for the flanged case only and marks both ports. The same pipe bend without the
            // marks has a throat of 0 instead of 0.02.
            for (int row = 1; c.flanged && row <= 2; ++row)
                SetText(bend.block, Parameter::PortTexts, "{6673acfc-285d-4ce0-8f7b-07af1318b092}", {row, 1});
            bend.Regenerate();

            const double angle = degrees * pi / 180;
            // At 90 degrees the tangent is 1, so the first row gives a leg of 0.5 and the second
            // 0.05 + 0.25 = 0.3.
            const double leg = c.throat + c.radius * std::tan(angle / 2);
            // The order is first port, second port, corner. With a leg of 0.5 at 90 degrees they
            // lie at (0, 0, 0), (0.5, 0.5, 0) and (0.5, 0, 0).
            EXPECT_THAT(bend.part.GetHotspots(bend.block, {}),
                        testing::ElementsAre(IsAt(0, 0, 0),
                                             IsAt(leg * (1 + std::cos(angle)), leg * std::sin(angle), 0),
                                             IsAt(leg, 0, 0)))
                << c.part << " of type " << c.type << " at " << degrees;
        }
    }
}

TEST_F(Library, ABendReplacesATypeThatItsShapeForbidsAndKeepsAChosenRadius)
{
    Sample bend("Duct Bend 13");
    // The type set before Regenerate, then the one that must stand after it: a rectangular bend
    // keeps 7 but turns 8 into 1.
    for (const auto& [shape, wanted, given] : {std::tuple{SectionShape::Rectangle, 8, 1},
                                               {SectionShape::Rectangle, 7, 7},
                                               {SectionShape::Round, 1, 8},
                                               {SectionShape::Round, 11, 11},
                                               {SectionShape::Oval, 2, 1},
                                               {SectionShape::Oval, 10, 10}}) {
        bend.Resize(0, shape, 0.4, 0.7);
        bend.Set("MEP_BendTypeID", wanted);
        bend.Regenerate();
        EXPECT_EQ(bend.Number("MEP_BendTypeID"), given);
        // As long as no radius has been chosen it follows the size: the width of 0.4 for a round
        // bend, 0.7 for the other shapes.
        EXPECT_EQ(bend.Number("MEP_BendRadius"), shape == SectionShape::Round ? 0.4 : 0.7);
    }
    // A radius set by hand must survive the change of size below.
    bend.Set("MEP_BendRadius", 2);
    bend.Resize(0, SectionShape::Rectangle, 0.3, 0.2);
    bend.Regenerate();
    EXPECT_EQ(bend.Number("MEP_BendRadius"), 2);
}

TEST_F(Library, InsulationOfAThroatBendFillsAQuarterCircleAndNoMore)
{
    Sample bend("Duct Bend 13");
    bend.Set("MEP_BendTypeID", 2);
    bend.Set(Parameter::InsulationShown, 1);
    bend.Set(Parameter::InsulationThickness, 0.1);
    bend.Regenerate();
    // Eight triangles with an angle of pi/16 at the centre make up a quarter circle of radius 0.6
    // drawn in chords: 8 * 0.36 * 0.195 / 2, or about 0.281.
    const double arc = 8 * 0.6 * 0.6 * std::sin(pi / 16) / 2;
    // The throat adds two strips of 0.05 by 0.6 and a corner of 0.05 by 0.05 to the arc, and the
    // whole is 0.5 deep.
    EXPECT_THAT(bend.MakeBody().GetVolume(), Near(0.5 * (arc + 2 * 0.05 * 0.6 + 0.05 * 0.05)));
}

TEST_F(Library, AJunctionLimitsItsBranchToARoundRunAndGrowsToHoldIt)
{
    Sample tee("Duct Tee 13");
    tee.Resize(0, SectionShape::Round, 0.4, 0.3);
    tee.Resize(2, SectionShape::Rectangle, 0.9, 0.6);
    tee.Regenerate();
    EXPECT_EQ(tee.GetSection(2).width, 0.9);
    // The round run is 0.4 across, which cuts the branch's height from 0.6 to 0.4. Its width of
    // 0.9 stays, and the run grows to that length.
    EXPECT_EQ(tee.GetSection(2).height, 0.4);
    EXPECT_EQ(tee.PortValue(1, PortColumn::Height), 0.3);
    EXPECT_THAT(tee.Port(1).position, IsAt(0.9, 0, 0));
    EXPECT_THAT(tee.Port(2).position, IsAt(0.45, 0.25, 0));
    // The middle of the run is at (0.45, 0, 0). A quarter turn takes it to (0, 0.45, 0), and the
    // placement at (1, 1, 1) to (1, 1.45, 1).
    EXPECT_THAT(tee.part.GetMeasuringPoint(tee.block, {{1, 1, 1}, pi / 2}), IsAt(1, 1.45, 1));

    // Only the third port is resized. The fourth port of the cross follows it, that of the double
    // wye does not.
    for (const auto& [name, fourthWidth] :
         {std::pair{"Pipe Cross", 0.05}, {"Pipe Double Combination Wye 13", 0.1143}}) {
        Sample fourWay(name);
        fourWay.SetPortValue(2, PortColumn::Width, 0.05);
        fourWay.Regenerate();
        EXPECT_EQ(fourWay.GetSection(3).width, fourthWidth) << name;
    }
}

TEST_F(Library, ATakeOffSitsOnTheFaceOfItsHostThatItLeaves)
{
    Sample takeOff("Duct Take-off 13");
    takeOff.Regenerate({{}, pi / 2});
    EXPECT_THAT(takeOff.Port(1).position, IsAt(0.251, 0, 0));

    // With the first axis turned upwards the take-off leaves through another face, 0.1 nearer the
    // host's axis, so its seat drops from 0.251 to 0.151. Type 2 also moves port 1 aside by 0.075,
    // but not port 0.
    takeOff.SetVector(Parameter::Frame, 2, 1, {0, 0, 1});
    takeOff.Set("MEP_TakeoffTypeID", 2);
    takeOff.Regenerate();
    EXPECT_THAT(takeOff.Port(1).position, IsAt(0, -0.075, 0.151));
    EXPECT_THAT(takeOff.Port(0).position, IsAt(0, 0, 0.251));
}

// The wide duct is 0.8 across, so a seat on its side lies 0.4 + 0.001 from its axis. The quarter
// turn about 3 0 carries that seat from y = 0.401 to x = 3 - 0.401 = 2.599, where the last route
// starts.
TEST_F(Library, ATakeOffTurnedWithoutItsHostKeepsItsSeat)
{
    // The take-off leaves a sloped duct through its side, which is then deleted. Turned alone, its copy of
    // the duct's frame would have it leave through the top, half the difference of the duct's width and depth
    // nearer its origin.
    Run(R"(set Width 0.8
           press "Start Routing"
           click 0 0
           press "Constant Slope Angle"
           set "Slope Angle" 6
           click 6 0
           press "Finish Routing"
           press Flexible
           set Width 0.2
           press "Start Routing"
           click 3 4
           click 3 0
           choose 3 2
           press OK
           click 3 1
           select #2
           delete
           select #5 #6
           rotate 3 0 90
           press "Start Routing"
           click 2.599 0 2.715
           click 1 -3 2.715
           press "Finish Routing")");
    EXPECT_THAT(UndoNames(), testing::ElementsAre("Routing", "Routing", "Delete", "Rotate", "Routing"));
}

TEST_F(Library, AFlexibleDuctRunsThroughItsControlPointsAndEndsAtItsPortsHoweverTightly)
{
    // The same path at two scales. At 0.3 the control points are only about three radii of the
    // hose apart.
    for (double size : {2.0, 0.3}) {
        Sample hose("Flexible Duct 13");
        hose.SetVector("MEP_ControlPoints", 2, 1, {size, 0.3 * size, 0});
        hose.SetVector("MEP_ControlPoints", 3, 1, {1.5 * size, size, -size});
        hose.SetPose(Parameter::PortRows, 1, {{}, {0, 0, -1}, {0, 1, 0}});
        hose.SetPortValue(1, PortColumn::ChangeMark, 2);
        hose.Regenerate();
        EXPECT_THAT(hose.Port(1).position, IsAt(1.5 * size, size, -size));
        EXPECT_THAT(hose.Port(1).direction, IsAt(0, 0, -1));
        EXPECT_THAT(hose.part.GetHotspots(hose.block, {}).at(1), IsAt(size, 0.3 * size, 0));

        double length = 0.0;
        for (const Line& line : hose.part.GetPickableLines(hose.block, {}))
            length += Length(line.end - line.start);
        // The pickable lines trace the hose's path, so its volume should be near that of a
        // cylinder of radius 0.1 and the same length. A tenth is allowed for the bends and the
        // facets.
        EXPECT_NEAR(hose.MakeBody().GetVolume() / (pi * 0.1 * 0.1 * length), 1.0, 0.1);
        for (int port : {0, 1}) EXPECT_LT(CommonVolume(hose.MakeBody(), NeighbourAt(hose, port)), 1e-12);
    }
}

TEST_F(Library, AGeneratedPartHasItsPortsOnItsRootsAndItsScriptsBoxesAsBody)
{
    PartLibrary& library = PartLibrary::Get();
    Sample base(*library.FindSupportBase(302));
    // The base's block is edited before Add, because the new part takes it as its defaults and so
    // gets its single port from here.
    base.Set(Parameter::PortCount, 1);
    base.SetPose(Parameter::HostRows, 0, Pose::Level({0.9, 0.5, 0.5}, {1, 0, 0}));
    base.SetPortValue(0, PortColumn::Length, 0.1);
    const Part::Identity identity{{VM::Guid(1, 2), VM::Guid(3, 4)}, base.part.GetId(), "Air Handler"};
    // Only two boxes count: the line that starts with an exclamation mark and the box with nan are
    // left out. The last box gives its corners in reverse order, and the byte order mark and the
    // carriage return must not disturb the reading.
    ASSERT_TRUE(library.Add(identity, base.block,
                            "\xEF\xBB\xBF"
                            "box 0 0 0 1 1 1\r\n! box 5 5 5 6 6 6\nbox 0 0 0 9 9 nan\nbox 0.5 0.5 2 0 0 0"));
    // The same identity a second time is refused.
    EXPECT_FALSE(library.Add(identity, base.block));

    Sample handler("Air Handler");
    handler.Regenerate();
    // The root is at 0.9 and the port's length is 0.1 along x, which puts the port at 1.
    EXPECT_THAT(handler.Port(0).position, IsAt(1, 0.5, 0.5));
    // The unit cube and a box of 0.5 by 0.5 by 2 share 0.25, so the union is 1 + 0.5 - 0.25 =
    // 1.25.
    EXPECT_THAT(handler.MakeBody().GetVolume(), Near(1.25));
    handler.Set(Parameter::InsulationShown, 1);
    // Insulation adds 0.03 in y and z, but in x it stops at the port.
    EXPECT_THAT(HighCorner(handler.MakeBody().GetBox()), IsAt(1, 1.03, 2.03));
}

TEST_F(Library, AFaultSpoilsAPartUntilItIsTakenBack)
{
    Sample bend("Duct Bend 13");
    Run(R"(fault "Duct Bend 13" port-too-far)");
    // The fault was set on the library's part after this sample was made, yet the sample shows it
    // at its next Regenerate: the port goes 0.01 too far.
    bend.Regenerate();
    EXPECT_THAT(bend.Port(1).position, IsAt(0.5, 0.51, 0));
    Run(R"(fault "Duct Bend 13" none)");
    bend.Regenerate();
    EXPECT_THAT(bend.Port(1).position, IsAt(0.5, 0.5, 0));
    // The message for an unknown fault must name the known ones.
    EXPECT_THAT(RunFailing(R"(fault "Duct Bend 13" rust)"), testing::HasSubstr("port-off-axis"));
}

}  // namespace
}  // namespace Standin
