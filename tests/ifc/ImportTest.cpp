// Imported element records, as the host's IFC import hands them over.

#include "host/HostApi.h"
#include "host/elements/Attributes.h"
#include "host/elements/Symb.h"
#include "host/services/HostRequests.h"
#include "objectmodel/Lookups.h"
#include "standin/elements/ElementIds.h"
#include "tests/support/ModelScenario.h"
#include "topology/PipeConnector.h"
#include "topology/PortChecks.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>

namespace {

using Testing::At;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Json;
using Testing::Near;

// The answer to a record that is turned down. Accepted records answer 0, and so do a connection to
// an unknown port and a take-off that is later left out for want of a seat, so what is in the
// model has to be checked apart.
constexpr int Refused = -7003;

Json Point(double x, double y, double z)
{
    return Json::array({x, y, z});
}

/// A port record of a segment: only its id, position and direction count, and at the ends of a flexible duct
/// also its width.
Json SegmentPort(const char* id, Json at, Json direction)
{
    return {{"id", id}, {"at", std::move(at)}, {"dir", std::move(direction)}};
}

/// A straight duct along x, sized by the parameters given.
Json Straight(Json at, double length, Json ports, std::initializer_list<Json> sizes)
{
    // Each parameter is a list of name and value, and some tests add an index as a third entry.
    // Json::array is spelled out because a plain brace list of pairs that begin with a string
    // would become an object, which cannot hold one name twice.
    Json params = Json::array({Json::array({"Type", "IFCDuctSegmentType"}),
                               Json::array({"IFCDuctSegmentType.PredefinedType", "RigidSegment"}),
                               Json::array({"Pset_FlowSegmentDuctSegment.Length", length})});
    for (const Json& size : sizes) params.push_back(size);
    return {{"at", std::move(at)}, {"params", std::move(params)}, {"ports", std::move(ports)}};
}

/// A straight duct along x, 0.4 by 0.2 unless further parameters say otherwise.
Json Duct(Json at, double length, Json ports, std::initializer_list<Json> more = {})
{
    Json duct = Straight(std::move(at), length, std::move(ports),
                         {Json::array({"Pset_DuctSegmentTypeCommon.Shape", "Rectangular"}),
                          Json::array({"Pset_DuctSegmentTypeCommon.NominalDiameterOrWidth", 0.4}),
                          Json::array({"Pset_DuctSegmentTypeCommon.NominalHeight", 0.2})});
    for (const Json& parameter : more) duct["params"].push_back(parameter);
    return duct;
}

/// A flexible duct from its first port's position through the points, 0.4 by 0.2.
Json FlexibleDuct(Json ports, Json points)
{
    // Read out in a statement of its own, before ports is moved from. As an argument next to
    // std::move(ports) it might be evaluated after the move, since the order of arguments is not
    // fixed.
    Json at = ports[0]["at"];
    Json duct = Duct(std::move(at), 0, std::move(ports),
                     {Json::array({"MEPFlexibleSegment.ControlPoints", std::move(points)})});
    // Entry 1 is the PredefinedType that Straight puts there, so the first two entries of Straight
    // must keep their places; the test of the control points' indices relies on it as well. The
    // length passed above is 0, as the course comes from the points.
    duct["params"][1][1] = "FlexibleSegment";
    return duct;
}

// Each end faces away from the other: from 2 to 5 the directions are -x and +x, and from 4 to 2
// they are +x and -x. The ports lie at y = 0 and z = 3 whatever the duct's own position is, so
// some tests pair them with ducts at another y.
Json TwoEnded(const char* first, const char* second, double x0, double x1)
{
    const double along = x1 > x0 ? 1.0 : -1.0;
    return Json::array({SegmentPort(first, Point(x0, 0, 3), Point(-along, 0, 0)),
                        SegmentPort(second, Point(x1, 0, 3), Point(along, 0, 0))});
}

/// A port record of an object, numbered from 1.
Json DuctPort(int number, const std::string& id, Json at, Json direction, double width = 0.4)
{
    // The places in the parameter list matter: number, shape, width, height. Tests erase entry 1
    // to drop the shape, and the round port below then finds the height at entry 2.
    return {{"id", id},
            {"at", std::move(at)},
            {"dir", std::move(direction)},
            {"params", Json::array({Json::array({"Pset_DistributionPortDuct.PortNumber", number}),
                                    Json::array({"MEPPortDuct.ProfileShape", "Rectangular"}),
                                    Json::array({"MEPPortDuct.NominalWidth", width}),
                                    Json::array({"MEPPortDuct.NominalHeight", 0.2})})}};
}

Json PipePort(int number, const char* id, Json at, Json direction, const char* joint, double length)
{
    // Entry 2 of the parameters is the outer diameter, which one test replaces for its take-off.
    // The length is the port's own share of the part: an adapter with 0.05 on one side and 0.03 on
    // the other spans 0.08 between its ports.
    return {{"id", id},
            {"at", std::move(at)},
            {"dir", std::move(direction)},
            {"params", Json::array({Json::array({"Pset_DistributionPortPipe.PortNumber", number}),
                                    Json::array({"Pset_DistributionPortPipe.ConnectionType", joint}),
                                    Json::array({"MEPPortPipe.OuterDiameter", 0.05}),
                                    Json::array({"MEPPortPipe.Length", length})})}};
}

Json FlangedPipePort(int number, const char* id, Json at, Json direction, double length)
{
    Json port = PipePort(number, id, std::move(at), std::move(direction), "Flanged", length);
    port["params"].push_back(Json::array({"MEPPortPipe.ConnectorDiameter", 0.1249}));
    return port;
}

/// A rigid pipe of the outer diameter given.
Json PipeStraight(Json at, double length, double diameter, Json ports)
{
    return {{"at", std::move(at)},
            {"params", Json::array({Json::array({"Type", "IFCPipeSegmentType"}),
                                    Json::array({"IFCPipeSegmentType.PredefinedType", "RigidSegment"}),
                                    Json::array({"Pset_FlowSegmentPipeSegment.Length", length}),
                                    Json::array({"Pset_PipeSegmentTypeCommon.OuterDiameter", diameter})})},
            {"ports", std::move(ports)}};
}

/// A duct take-off with the ports NAME0 and NAME1, standing at (x, 0.2, 3) on the side of a duct along x.
Json DuctTakeOff(const std::string& name, double x)
{
    // Port number 2, NAME1, is the seat side: it lies at the record's position and faces back into
    // the duct, so connections name it. Port number 1 is 0.1 further out. A duct 0.4 wide along y
    // = 0 has its side at y = 0.2, hence the position.
    return {{"at", Point(x, 0.2, 3)},
            {"x", Point(0, 1, 0)},
            {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Take-off 13"})})},
            {"ports", Json::array({DuctPort(1, name + "0", Point(x, 0.3, 3), Point(0, 1, 0), 0.2),
                                   DuctPort(2, name + "1", Point(x, 0.2, 3), Point(0, -1, 0), 0.2)})}};
}

// It names no library part but brings its shape along as a script, so the import has to generate a
// part for it. GeneratedPartCount shows whether that happened.
Json Proxy(const char* kind, Json at, Json ports)
{
    return {{"at", std::move(at)},
            {"params", Json::array({Json::array({"MEP_Proxy.Type", kind}),
                                    Json::array({"MEP_Proxy.3DScript", "box 0 -0.2 -0.1 0.3 0.2 0.1"})})},
            {"ports", std::move(ports)}};
}

// A connection is a record of its own, which refers to ports by id and not to elements. It takes a
// place among Feed's answers but does not count in the "out of N imported" of the alert.
Json Connect(const char* first, const char* second)
{
    return {{"connect", Json::array({first, second})}};
}

// Runs the import on records that a test builds. Feed writes them to a file, runs the commands in
// before and the import together, and returns one answer per record in the order of the file. What
// became of the records is then read from Elements(), Dump() and the alerts.
class Import : public Testing::ModelScenario {
protected:
    /// What the module answered to each record.
    std::vector<int> Feed(const Json& records, const std::string& before = {})
    {
        WriteFile("records.json", records.dump());
        Run(before + "\nimport records.json");
        return Dump()["import"].get<std::vector<int>>();
    }

    static std::size_t GeneratedPartCount()
    {
        const std::filesystem::path folder = "Imported Parts";
        // Without this, directory_iterator would throw for a folder that does not exist, and a run
        // that generated no part is expected to count 0.
        if (!std::filesystem::exists(folder)) return 0;
        return std::distance(std::filesystem::directory_iterator(folder), {});
    }

    static std::uint16_t LayerFlags(const char* name)
    {
        // The name goes in and the flags come back in the same record, which is why it is not
        // const.
        AttributeRecord layer{.type = BexelAttr::idLayer, .name = name};
        EXPECT_EQ(HostApi::GetAttribute(layer), NoError);
        return layer.flags;
    }

    // A joined port gives a pair: the partner's element, counted from 1 in the model, and its
    // port, counted from 0, so port number 2 of a record is 1 here. A port that is not joined
    // gives null.
    static Json Partner(const Json& element, int port) { return element["ports"][port]["partner"]; }
};

TEST_F(Import, SegmentsComeOnTheirLayerAndAreJoinedAsTheFileSays)
{
    // The far end's width is neither unit nor square to its direction.
    Json farEnd = SegmentPort("f1", Point(7, 1, 3), Point(0, 1, 0));
    farEnd["width"] = Point(-2, 1, 0);
    const Json flexible =
        FlexibleDuct(Json::array({SegmentPort("f0", Point(5, 0, 3), Point(-1, 0, 0)), farEnd}),
                     Json::array({5, 0, 3, 6, 0, 3, 7, 1, 3}));
    Json records = Json::array(
        {Duct(Point(0, 0, 3), 2, TwoEnded("a0", "a1", 0, 2)),
         Duct(Point(5, 0, 3), 3, TwoEnded("b1", "b0", 2, 5)),
         flexible,
         {{"at", Point(9, 0, 3)},
          {"params", Json::array({Json::array({"Type", "IFCPipeSegmentType"}),
                                  Json::array({"IFCPipeSegmentType.PredefinedType", "FlexibleSegment"})})}},
         Connect("a1", "b1"),
         Connect("a1", "nowhere")});
    // The second duct starts at x = 5 and runs back to x = 2. Its ports are listed with the far
    // one first, yet b1 ends up as port 1: ends are matched by where they lie, not by their order
    // in the list.
    records[1]["x"] = Point(-1, 0, 0);
    for (Json& record : records)
        if (!record.contains("connect")) record["layer"] = "Air";

    // The layer is hidden and protected beforehand, and the import clears both flags, as checked
    // below. The fourth record, a flexible pipe, is refused, while the connection to an unknown id
    // answers 0 and joins nothing.
    EXPECT_THAT(Feed(records, "layer add Air\nlayer hide Air\nlayer protect Air"),
                ElementsAre(0, 0, 0, Refused, 0, 0));

    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(Partner(elements[0], 1), Json::array({2, 1}));
    EXPECT_THAT(PortPosition(elements[1], 0), At(5, 0, 3));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(2), Near(3)));
    EXPECT_EQ(elements[2]["class"], "DuctFlexibleSegment");
    EXPECT_THAT(PortPosition(elements[2], 0), At(5, 0, 3));
    EXPECT_THAT(PortPosition(elements[2], 1), At(7, 1, 3));
    // f0 lies exactly where the second duct has its end, at (5, 0, 3), but no connection names it.
    // Ports are joined by the file's word and not by position.
    EXPECT_TRUE(Partner(elements[2], 0).is_null() && Partner(elements[2], 1).is_null());
    for (const Json& element : elements) EXPECT_EQ(element["layer"], elements[0]["layer"]);
    EXPECT_EQ(LayerFlags("Air") & (BexelAttr::Layer::Hidden | BexelAttr::Layer::Protected), 0);
    EXPECT_THAT(AlertTexts(),
                ElementsAre("3 Distribution Elements converted to MEP Objects out of 4 imported."));
    EXPECT_EQ(Dump()["alerts"][0]["title"], "IFC Import Result");
    // The part of (-2, 1, 0) that is square to the direction (0, 1, 0) is (-2, 0, 0), which has
    // the unit vector (-1, 0, 0).
    EXPECT_EQ(elements[2]["ports"][1]["widthDirection"], Point(-1, 0, 0));
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");

    // One undo takes back the elements and gives the layer its two flags again, so both changes
    // have to belong to the same undo step.
    Run("undo");
    EXPECT_THAT(Elements(), IsEmpty());
    EXPECT_EQ(LayerFlags("Air"), BexelAttr::Layer::Hidden | BexelAttr::Layer::Protected);
}

TEST_F(Import, NothingIsConvertedWithoutTheMEPPartsOfTheTools)
{
    const Json records =
        Json::array({Duct(Point(0, 0, 3), 2, TwoEnded("a0", "a1", 0, 2)), Connect("a1", "a0")});
    // Without MEP parts the connection is refused too, though elsewhere one answers 0 even if a
    // port is unknown. No alert and no undo entry may be left.
    EXPECT_THAT(Feed(records, "tool PBF\npart \"Plain Object\""), ElementsAre(Refused, Refused));
    EXPECT_THAT(Elements(), IsEmpty());
    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(UndoNames(), IsEmpty());
}

TEST_F(Import, ABadRecordIsRefusedAloneAndLeavesNothing)
{
    Json manyPorts = Json::array();
    for (int number = 1; number <= 19; ++number)
        manyPorts.push_back(
            DuctPort(number, "m" + std::to_string(number), Point(2, 0.1 * number, 3), Point(-1, 0, 0)));
    Json unframed = Duct(Point(4, 0, 3), 2, TwoEnded("x0", "x1", 4, 6));
    unframed["x"] = Point(0, 0, 0);
    Json crossed = Duct(Point(4, 0, 3), 2, TwoEnded("y0", "y1", 4, 6));
    crossed["z"] = Point(1, 0, 0);
    const Json oneCorner = FlexibleDuct(TwoEnded("f0", "f1", 0, 1), Json::array({1, 1, 3, 1, 1, 3}));
    // Taking out the part along the direction (0, 1, 0) leaves nothing of (0, 2, 0), so there is
    // no width to use. The end e1 below fails in the same way.
    Json widthAlongDirection = DuctPort(1, "v", Point(0, 0, 3), Point(0, 1, 0));
    widthAlongDirection["width"] = Point(0, 2, 0);
    Json endAlongWidth = FlexibleDuct(Json::array({SegmentPort("e0", Point(0, 0, 3), Point(-1, 0, 0)),
                                                   SegmentPort("e1", Point(1, 1, 3), Point(0, 1, 0))}),
                                      Json::array({0, 0, 3, 1, 1, 3}));
    endAlongWidth["ports"][1]["width"] = Point(0, -1, 0);
    // Rolled 20 degrees about x, so that the section leans both ways.
    const Json leaning = Point(0, -0.342, 0.94);
    Json rolledDuct = Duct(Point(4, 0, 3), 2, TwoEnded("r0", "r1", 4, 6));
    rolledDuct["z"] = leaning;
    const Json rolledBend = {{"at", Point(8, 0, 3)},
                             {"z", leaning},
                             {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Bend 13"})})},
                             {"ports", Json::array({DuctPort(1, "b1", Point(8, 0, 3), Point(-1, 0, 0)),
                                                    DuctPort(2, "b2", Point(8.4, 0.4, 3), Point(0, 1, 0))})}};

    // Naming the part twice is refused even though both names are the same. The proxy rows are the
    // ones for which a part might be generated, and the count of those has to stay 0.
    const struct {
        const char* fault;
        Json record;
    } rows[] = {
        {"a port number of 0", Proxy("Duct Flow Terminal", Point(0, 0, 3),
                                     Json::array({DuctPort(0, "t", Point(0, 0, 3), Point(-1, 0, 0))}))},
        {"port numbers beyond the count",
         Proxy("Duct Flow Terminal", Point(0, 0, 3),
               Json::array({DuctPort(2, "t", Point(0, 0, 3), Point(-1, 0, 0))}))},
        {"19 ports", Proxy("Flow Equipment", Point(2, 0, 3), manyPorts)},
        {"a port whose width runs along its direction",
         Proxy("Flow Equipment", Point(0, 0, 3), Json::array({widthAlongDirection}))},
        {"no first axis", unframed},
        {"both axes along x", crossed},
        {"a negative length", Duct(Point(4, 0, 3), -2, TwoEnded("n0", "n1", 4, 2))},
        {"a number out of bounds", Duct(Point(4, 0, 3), 1e300, TwoEnded("h0", "h1", 4, 6))},
        {"a negative width",
         Duct(Point(4, 0, 3), 2, TwoEnded("w0", "w1", 4, 6),
              {Json::array({"Pset_DuctSegmentTypeCommon.NominalDiameterOrWidth", -0.4})})},
        {"an unknown shape", Duct(Point(4, 0, 3), 2, TwoEnded("s0", "s1", 4, 6),
                                  {Json::array({"Pset_DuctSegmentTypeCommon.Shape", "Star"})})},
        {"a flexible duct with one distinct point", oneCorner},
        {"a flexible duct whose end has its width along its direction", endAlongWidth},
        {"a part that is no MEP part",
         {{"at", Point(8, 0, 3)},
          {"params", Json::array({Json::array({"Obj.LumoObjectName", "Plain Object"})})}}},
        {"a part that is not in the library",
         {{"at", Point(8, 0, 3)},
          {"params",
           Json::array({Json::array({"Obj.LumoObjectGUID", "{01234567-89AB-CDEF-0123-456789ABCDEF}"})})}}},
        {"two names of the part",
         {{"at", Point(8, 0, 3)},
          {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Bend 13"}),
                                  Json::array({"Obj.LumoObjectName", "Duct Bend 13"})})}}},
        {"an unknown kind of proxy", Proxy("Sprinkler", Point(0, 0, 3), Json::array())},
        {"a rectangular straight rolled out of level", rolledDuct},
        {"a rectangular bend rolled out of level", rolledBend},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fault);
        // A fresh start per row keeps the counts below to this row's two records.
        Restart();
        // The good duct comes second, so its 0 shows that the import goes on after a refusal.
        const Json records = Json::array({row.record, Duct(Point(0, -2, 3), 1, TwoEnded("g0", "g1", 0, 1))});
        EXPECT_THAT(Feed(records), ElementsAre(Refused, 0));
        EXPECT_EQ(Elements().size(), 1u);
        EXPECT_EQ(GeneratedPartCount(), 0u);
        EXPECT_EQ(Dump()["loose"], 0);
        EXPECT_THAT(AlertTexts(),
                    ElementsAre("1 Distribution Elements converted to MEP Objects out of 2 imported."));
    }
}

TEST_F(Import, AnObjectKeepsThePortsOfItsPart)
{
    // The record claims 99 connections and lists port 2 ahead of port 1; the part has two, and
    // that number stands in the model. The port widths, in contrast, are taken from the record:
    // 0.35 on port 2, which is index 1.
    const Json bend = {{"at", Point(10, 0, 3)},
                       {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Bend 13"}),
                                               Json::array({"Obj.MEP_NumberConnections", 99})})},
                       {"ports", Json::array({DuctPort(2, "e1", Point(11, 1, 3), Point(0, 1, 0), 0.35),
                                              DuctPort(1, "e0", Point(10, 0, 3), Point(-1, 0, 0), 0.35)})}};
    EXPECT_THAT(Feed(Json::array({bend})), ElementsAre(0));
    const Json element = Elements().front();
    EXPECT_EQ(element["class"], "DuctBend");
    EXPECT_EQ(element["parameters"]["MEP_NumberConnections"], 2);
    EXPECT_EQ(element["ports"].size(), 2u);
    EXPECT_EQ(element["ports"][1]["width"], 0.35);
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, AnObjectTakesThePartsParametersThatTheRecordGives)
{
    const auto bend = [](Json extra) {
        Json params = Json::array({Json::array({"Obj.LumoObjectName", "Duct Bend 13"})});
        for (Json& parameter : extra) params.push_back(std::move(parameter));
        return Json{{"at", Point(10, 0, 3)},
                    {"params", std::move(params)},
                    {"ports", Json::array({DuctPort(1, "e0", Point(10, 0, 3), Point(-1, 0, 0)),
                                           DuctPort(2, "e1", Point(11, 1, 3), Point(0, 1, 0))})}};
    };
    // Names arrive with the prefix "Obj." and are stored without it. A name that the part lacks is
    // dropped without refusing the record, whereas a value out of bounds, 1e300 below, refuses the
    // record as a whole.
    EXPECT_THAT(Feed(Json::array({bend(Json::array(
                    {Json::array({"Obj.MEP_InsShow", 1}), Json::array({"Obj.MEP_InsThickness", 0.07}),
                     Json::array({"Obj.vm_detlevel_3D_m", 3}), Json::array({"Obj.NoSuchParameter", 5})}))})),
                ElementsAre(0));
    const Json parameters = Elements().front()["parameters"];
    EXPECT_EQ(parameters["MEP_InsShow"], 1);
    EXPECT_EQ(parameters["MEP_InsThickness"], 0.07);
    EXPECT_EQ(parameters["vm_detlevel_3D_m"], 3);
    EXPECT_FALSE(parameters.contains("NoSuchParameter"));

    Restart();
    EXPECT_THAT(Feed(Json::array({bend(Json::array({Json::array({"Obj.MEP_InsThickness", 1e300})}))})),
                ElementsAre(Refused));
    EXPECT_TRUE(Elements().empty());
}

TEST_F(Import, ARoundPortOfAnObjectTakesItsWidthAsDiameter)
{
    const auto round = [](int number, const char* id, Json at, Json direction) {
        Json port = DuctPort(number, id, std::move(at), std::move(direction), 0.3);
        Json& params = port["params"];
        // With the shape gone, the entries are number, width and height, so entry 2 is now the
        // height. The shape then follows the sizes, which must make no difference. A height of 0
        // is accepted for a round port.
        params.erase(1);
        params[2][1] = 0.0;
        params.push_back(Json::array({"MEPPortDuct.ProfileShape", "Round"}));
        return port;
    };
    const Json bend = {{"at", Point(10, 0, 3)},
                       {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Bend 13"})})},
                       {"ports", Json::array({round(1, "e0", Point(10, 0, 3), Point(-1, 0, 0)),
                                              round(2, "e1", Point(11, 1, 3), Point(0, 1, 0))})}};
    EXPECT_THAT(Feed(Json::array({bend})), ElementsAre(0));
    // Kept in a variable because the loop walks a list inside it; with Elements() written in the
    // loop header, the temporary would be gone before the first pass under the rules before C++23.
    const Json elements = Elements();
    for (const Json& port : elements.front()["ports"]) {
        EXPECT_EQ(port["shape"], 2);
        EXPECT_EQ(port["width"], 0.3);
    }
}

TEST_F(Import, SizesMeanWhatTheShapeSays)
{
    const auto width = [](double value, int index = 0) {
        return Json::array({"Pset_DuctSegmentTypeCommon.NominalDiameterOrWidth", value, index});
    };
    const auto height = [](double value) {
        return Json::array({"Pset_DuctSegmentTypeCommon.NominalHeight", value});
    };
    const auto shape = [](const char* name) {
        return Json::array({"Pset_DuctSegmentTypeCommon.Shape", name});
    };
    // The default shape is set to round first. The second duct overrides it with its own shape,
    // while the third gives neither shape nor height and so falls back on the default. Of its two
    // widths, the one with index 1 is passed over and 0.6 counts.
    const Json records = Json::array({
        Straight(Point(0, 0, 3), 1, TwoEnded("r0", "r1", 0, 1), {width(0.3), height(0), shape("Round")}),
        Straight(Point(0, 2, 3), 1, TwoEnded("s0", "s1", 0, 1),
                 {width(0.5), height(0.25), shape("Rectangular")}),
        Straight(Point(0, 4, 3), 1, TwoEnded("t0", "t1", 0, 1), {width(0.6), width(0.9, 1)}),
    });
    EXPECT_THAT(Feed(records, "tool DRS\ndefault shape round"), ElementsAre(0, 0, 0));
    const std::vector<Json> ducts = Elements();
    EXPECT_EQ(ducts[0]["ports"][0]["shape"], 2);
    EXPECT_EQ(ducts[0]["ports"][0]["width"], 0.3);
    EXPECT_EQ(ducts[1]["ports"][1]["shape"], 1);
    EXPECT_EQ(ducts[1]["ports"][1]["width"], 0.5);
    EXPECT_EQ(ducts[1]["ports"][1]["height"], 0.25);
    EXPECT_EQ(ducts[2]["ports"][0]["width"], 0.6);
}

TEST_F(Import, ControlPointsStartFromTheOriginAndSkipNegativeIndices)
{
    // Indices count through x, y, z of one point after another. Index 2 gives z = 3 to the first
    // point, and 3, 4, 5 make the second one (2, 0, 3); -3 is skipped. Indices 0 and 1 are
    // missing, so x and y of the first point stay 0.
    Json duct = Duct(Point(0, 0, 3), 0, TwoEnded("f0", "f1", 0, 2),
                     {Json::array({"MEPFlexibleSegment.ControlPoints", 3, 2}),
                      Json::array({"MEPFlexibleSegment.ControlPoints", 7, -3}),
                      Json::array({"MEPFlexibleSegment.ControlPoints", 2, 3}),
                      Json::array({"MEPFlexibleSegment.ControlPoints", 0, 4}),
                      Json::array({"MEPFlexibleSegment.ControlPoints", 3, 5})});
    duct["params"][1][1] = "FlexibleSegment";
    EXPECT_THAT(Feed(Json::array({duct})), ElementsAre(0));
    const Json element = Elements().front();
    EXPECT_THAT(PortPosition(element, 0), At(0, 0, 3));
    EXPECT_THAT(PortPosition(element, 1), At(2, 0, 3));
}

TEST_F(Import, ATakeOffIsSeatedOnTheSidePortThatTheFileJoinsItTo)
{
    const Json main = Duct(Point(0, 0, 3), 4,
                           Json::array({SegmentPort("d0", Point(0, 0, 3), Point(-1, 0, 0)),
                                        SegmentPort("d1", Point(4, 0, 3), Point(1, 0, 0)),
                                        SegmentPort("seat", Point(2, 0.1, 3), Point(0, 1, 0)),
                                        SegmentPort("unused", Point(3, 0.1, 3), Point(0, 1, 0))}));
    const Json takeOff = DuctTakeOff("t", 2);
    // This copy is not named in a connection. Its position and ids are changed, but its ports
    // still lie at x = 2, where the seat is, and it must not be joined for that.
    Json lost = takeOff;
    lost["at"] = Point(1, 0.2, 3);
    lost["ports"][0]["id"] = "l0";
    lost["ports"][1]["id"] = "l1";

    EXPECT_THAT(Feed(Json::array({main, takeOff, lost, Connect("seat", "t1")})), ElementsAre(0, 0, 0, 0));
    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    // The two ends plus the seat: the side port that no connection names is not made. The seat is
    // moved from the recorded y = 0.1 to the duct's side at 0.4 / 2 = 0.2.
    ASSERT_EQ(elements[0]["ports"].size(), 3u);
    EXPECT_THAT(PortPosition(elements[0], 2), At(2, 0.2, 3));
    EXPECT_EQ(Partner(elements[0], 2), Json::array({2, 1}));
    EXPECT_THAT(PortPosition(elements[1], 0), At(2, 0.3, 3));
    EXPECT_TRUE(Partner(elements[2], 1).is_null());
    // The take-off without a seat stays in the model but is not counted as converted.
    EXPECT_THAT(AlertTexts(),
                ElementsAre("2 Distribution Elements converted to MEP Objects out of 3 imported."));
}

TEST_F(Import, ASidePortThatTheFileJoinsToTwoTakeOffsSeatsTheFirst)
{
    const Json main = Duct(Point(0, 0, 3), 4,
                           Json::array({SegmentPort("d0", Point(0, 0, 3), Point(-1, 0, 0)),
                                        SegmentPort("d1", Point(4, 0, 3), Point(1, 0, 0)),
                                        SegmentPort("seat", Point(2, 0.1, 3), Point(0, 1, 0))}));
    // Both connections answer 0, yet a side port holds one take-off: the first gets it, and the
    // second stays in the model unjoined and uncounted.
    EXPECT_THAT(Feed(Json::array({main, DuctTakeOff("f", 2), DuctTakeOff("s", 3), Connect("seat", "f1"),
                                  Connect("seat", "s1")})),
                ElementsAre(0, 0, 0, 0, 0));
    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_THAT(PortPosition(elements[0], 2), At(2, 0.2, 3));
    EXPECT_EQ(Partner(elements[0], 2), Json::array({2, 1}));
    EXPECT_TRUE(Partner(elements[2], 1).is_null());
    EXPECT_THAT(AlertTexts(),
                ElementsAre("2 Distribution Elements converted to MEP Objects out of 3 imported."));
}

TEST_F(Import, ATakeOffIsNotSeatedOnAStraightOfAnotherDomain)
{
    // The pipe's radius is 0.4 / 2 = 0.2, so the seat lies exactly where the take-off stands, and
    // the position gives no reason to refuse. The domains differ, so the side port is not made and
    // the pipe keeps its two ends.
    const Json pipe = PipeStraight(Point(0, 0, 3), 4, 0.4,
                                   Json::array({SegmentPort("p0", Point(0, 0, 3), Point(-1, 0, 0)),
                                                SegmentPort("p1", Point(4, 0, 3), Point(1, 0, 0)),
                                                SegmentPort("seat", Point(2, 0.2, 3), Point(0, 1, 0))}));
    const Json takeOff = DuctTakeOff("t", 2);
    EXPECT_THAT(Feed(Json::array({pipe, takeOff, Connect("seat", "t1")})), ElementsAre(0, 0, 0));
    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]["ports"].size(), 2u);
    EXPECT_TRUE(Partner(elements[1], 1).is_null());
    EXPECT_THAT(AlertTexts(),
                ElementsAre("1 Distribution Elements converted to MEP Objects out of 2 imported."));
}

TEST_F(Import, ATakeOffIsJudgedAsItIsSeatedAndNotAsItsRecordHasIt)
{
    const Json main = Duct(Point(0, 0, 3), 4,
                           Json::array({SegmentPort("d0", Point(0, 0, 3), Point(-1, 0, 0)),
                                        SegmentPort("d1", Point(4, 0, 3), Point(1, 0, 0)),
                                        SegmentPort("seat", Point(2, 0.1, 3), Point(0, 1, 0))}));
    // Rolled a milliradian, so that the section leans both ways until the seat stands it level.
    const auto rolled = [](const char* name, Json at) {
        const Json beyond = Point(at[0].get<double>(), 0.3, 3);
        return Json{{"at", at},
                    {"x", Point(0, 1, 0)},
                    {"z", Point(0.001, 0, 1)},
                    {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Take-off 13"})})},
                    {"ports", Json::array({DuctPort(1, std::string(name) + "0", beyond, Point(0, 1, 0), 0.2),
                                           DuctPort(2, std::string(name) + "1", at, Point(0, -1, 0), 0.2)})}};
    };
    // The one that is not seated keeps its roll, and is left out.
    const Json records = Json::array(
        {main, rolled("s", Point(2, 0.2, 3)), rolled("l", Point(1, 0.2, 3)), Connect("seat", "s1")});
    EXPECT_THAT(Feed(records), ElementsAre(0, 0, 0, 0));

    const std::vector<Json> elements = Elements();
    // In contrast to a level take-off without a seat, which stays in the model, the rolled one is
    // gone, though its record was answered with 0. Its section thus has to be judged after the
    // seating; judging it while the record is read would also lose the one that gets seated.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(Partner(elements[0], 2), Json::array({2, 1}));
    EXPECT_EQ(Dump()["loose"], 0);
    EXPECT_THAT(AlertTexts(),
                ElementsAre("2 Distribution Elements converted to MEP Objects out of 3 imported."));
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, ATakeOffThatWouldLeanBothWaysIsNotSeated)
{
    // A straight that rises at 20 degrees along x, with a seat on its side and one on its top.
    const double cosine = 0.9396926207859084;
    const double sine = 0.3420201433256687;
    // Turns a place in the duct's own terms, along its axis, sideways and up its section, into
    // model coordinates. For example, onAxis(4, 0, 0) gives 4 * 0.9397 = 3.759 for x and 3 + 4 *
    // 0.3420 = 4.368 for z.
    const auto onAxis = [&](double along, double y, double up) {
        return Point(along * cosine - up * sine, y, 3 + along * sine + up * cosine);
    };
    const Json rising = Point(cosine, 0, sine);
    const Json upward = Point(-sine, 0, cosine);
    Json main = Duct(Point(0, 0, 3), 4,
                     Json::array({SegmentPort("d0", onAxis(0, 0, 0), Point(-cosine, 0, -sine)),
                                  SegmentPort("d1", onAxis(4, 0, 0), rising),
                                  SegmentPort("side", onAxis(1, 0.2, 0), Point(0, 1, 0)),
                                  SegmentPort("top", onAxis(3, 0, 0.1), upward)}));
    main["x"] = rising;
    main["z"] = upward;
    // The seat-side port gives a direction of zero length, and the record is accepted all the
    // same.
    const auto takeOff = [](const char* name, Json at, Json branch, Json beyond) {
        return Json{{"at", at},
                    {"x", branch},
                    {"z", Point(0, 0, 1)},
                    {"params", Json::array({Json::array({"Obj.LumoObjectName", "Duct Take-off 13"})})},
                    {"ports", Json::array({DuctPort(1, std::string(name) + "0", beyond, branch, 0.2),
                                           DuctPort(2, std::string(name) + "1", at, Point(0, 0, 0), 0.2)})}};
    };
    const Json sideways = takeOff("s", onAxis(1, 0.2, 0), Point(0, 1, 0), onAxis(1, 0.3, 0));
    Json up = takeOff("u", onAxis(3, 0, 0.1), upward, onAxis(3, 0, 0.2));
    // The branch runs upward here, so z has to be another axis that is square to it; rising is, as
    // the two products of sine and cosine cancel out.
    up["z"] = rising;
    const Json records = Json::array({main, sideways, up, Connect("side", "s1"), Connect("top", "u1")});
    EXPECT_THAT(Feed(records), ElementsAre(0, 0, 0, 0, 0));

    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_EQ(elements[0]["ports"].size(), 3u);
    // On the side, the section would lie along rising and upward, both sloped. On the top, it has
    // the level y axis as one of its directions, so that take-off is seated, at port 2 because the
    // side seat was not made.
    EXPECT_EQ(Partner(elements[0], 2), Json::array({3, 1}));
    EXPECT_TRUE(Partner(elements[1], 1).is_null());
    EXPECT_THAT(AlertTexts(),
                ElementsAre("2 Distribution Elements converted to MEP Objects out of 3 imported."));
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, AdaptersAreMergedIntoThePipesOnTheirPlainSide)
{
    const auto pipe = [](double x0, double x1, const char* first, const char* second) {
        const double along = x1 > x0 ? 1.0 : -1.0;
        return Json{
            {"at", Point(x0, 0, 3)},
            {"x", Point(along, 0, 0)},
            {"params", Json::array({Json::array({"Type", "IFCPipeSegmentType"}),
                                    Json::array({"IFCPipeSegmentType.PredefinedType", "RigidSegment"}),
                                    Json::array({"Pset_FlowSegmentPipeSegment.Length", std::abs(x1 - x0)}),
                                    Json::array({"Pset_PipeSegmentTypeCommon.OuterDiameter", 0.05})})},
            {"ports", Json::array({SegmentPort(first, Point(x0, 0, 3), Point(-along, 0, 0)),
                                   SegmentPort(second, Point(x1, 0, 3), Point(along, 0, 0))})}};
    };
    const auto adapter = [](double plain, double flanged, const char* first, const char* second) {
        const double along = flanged > plain ? 1.0 : -1.0;
        return Json{
            {"at", Point(plain, 0, 3)},
            {"x", Point(along, 0, 0)},
            {"params", Json::array({Json::array({"Obj.LumoObjectName", "MEP Adapter"})})},
            {"ports",
             Json::array({PipePort(1, first, Point(plain, 0, 3), Point(-along, 0, 0), "Welded", 0.05),
                          PipePort(2, second, Point(flanged, 0, 3), Point(along, 0, 0), "Flanged", 0.03)})}};
    };
    // The second pipe meets its adapter with its port 0, and so moves back by the adapter's length.
    const Json records = Json::array({pipe(0, 1, "a0", "a1"), adapter(1, 1.08, "p0", "p1"),
                                      adapter(1.16, 1.08, "q0", "q1"), pipe(1.16, 2.16, "c0", "c1"),
                                      Connect("a1", "p0"), Connect("p1", "q1"), Connect("q0", "c0")});
    // The flanges meet at x = 1.08. The first pipe grows from 0..1 to 0..1.08 and the second from
    // 1.16..2.16 to 1.08..2.16, so both are 1.08 long. The connection of p1 to q1 then holds
    // between the pipes themselves.
    EXPECT_THAT(Feed(records), ElementsAre(0, 0, 0, 0, 0, 0, 0));

    const std::vector<Json> pipes = Elements();
    ASSERT_EQ(pipes.size(), 2u);
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.08), Near(1.08)));
    EXPECT_THAT(PortPosition(pipes[1], 0), At(1.08, 0, 3));
    // The end that took in the adapter has the adapter's flange, while the other end is welded.
    EXPECT_EQ(pipes[0]["ports"][1]["connectionType"], "Flanged");
    EXPECT_EQ(pipes[0]["ports"][0]["connectionType"], "Welded");
    EXPECT_EQ(Partner(pipes[0], 1), Json::array({2, 0}));
    // The merged adapters count as converted, so four are reported though two elements remain.
    EXPECT_THAT(AlertTexts(),
                ElementsAre("4 Distribution Elements converted to MEP Objects out of 4 imported."));

    // A side port is no pipe end to take an adapter in.
    Restart();
    Json sided = pipe(0, 1, "b0", "b1");
    sided["ports"].push_back(SegmentPort("side", Point(0.5, 0, 3), Point(0, 1, 0)));
    EXPECT_THAT(Feed(Json::array({sided, adapter(2, 2.08, "r0", "r1"), Connect("side", "r0")})),
                ElementsAre(0, 0, 0));
    // The adapter is kept as an element here, and StraightLengths lists it with its 0.08.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1), Near(0.08)));
}

TEST_F(Import, AProxyGetsAPartOfItsOwnThatSuitsItsPorts)
{
    const Json records = Json::array({
        Duct(Point(0, 0, 3), 2, TwoEnded("a0", "a1", 0, 2)),
        Proxy("Duct Flow Terminal", Point(2, 0, 3),
              Json::array({DuctPort(1, "t", Point(2, 0, 3), Point(-1, 0, 0))})),
        Proxy("Duct Flow Terminal", Point(6, 0, 3),
              Json::array({DuctPort(1, "u0", Point(6, 0, 3), Point(-1, 0, 0)),
                           DuctPort(2, "u1", Point(6.3, 0, 3), Point(1, 0, 0))})),
        Connect("a1", "t"),
    });
    EXPECT_THAT(Feed(records), ElementsAre(0, 0, 0, 0));
    const std::vector<Json> elements = Elements();
    EXPECT_EQ(elements[1]["class"], "DuctFlowTerminal");
    EXPECT_THAT(elements[1]["part"].get<std::string>(), testing::StartsWith("Custom Duct Terminal Base "));
    EXPECT_EQ(Partner(elements[0], 1), Json::array({2, 0}));
    // With two ports, a "Duct Flow Terminal" becomes flow equipment, while the one with a single
    // port stays a terminal.
    EXPECT_EQ(elements[2]["class"], "FlowEquipment");
    EXPECT_THAT(PortPosition(elements[2], 1), At(6.3, 0, 3));
    EXPECT_EQ(GeneratedPartCount(), 2u);

    // The parts stay when the import is undone, and another run finds them again with the project.
    Run("save import.cvp\nundo");
    EXPECT_EQ(GeneratedPartCount(), 2u);
    Restart();
    // The project was saved before the undo, so it still has the elements, and they come back with
    // the same part and ports.
    Run("open import.cvp");
    EXPECT_EQ(Elements()[1]["part"], elements[1]["part"]);
    EXPECT_EQ(Elements()[2]["ports"], elements[2]["ports"]);
}

TEST_F(Import, AProxysPortAxesBecomeUnitAndSquare)
{
    // Long, slanted and tiny axes are taken for the unit ones that they point along.
    Json slanted = DuctPort(1, "t", Point(2, 0, 3), Point(-2, 0, 0));
    slanted["width"] = Point(1, 1, 0);
    // An axis of 5e-6 is shorter than the 1e-5 up to which points count as equal, so a test for
    // zero with that tolerance would wrongly refuse this port.
    Json tiny = DuctPort(1, "s", Point(2, 2, 3), Point(-5e-6, 0, 0));
    tiny["width"] = Point(0, 5e-6, 0);
    const Json device = Proxy("Duct Inline Flow Device", Point(2, 4, 3),
                              Json::array({DuctPort(1, "d0", Point(2, 4, 3), Point(-2, 0, 0)),
                                           DuctPort(2, "d1", Point(3, 4, 3), Point(2, 0, 0))}));
    // A rectangular section whose width and height both leave the level is refused.
    Json leaning = DuctPort(1, "l", Point(2, 6, 3), Point(-1, 0, 0));
    leaning["width"] = Point(0, 0.94, 0.342);
    // So is one that gives no shape, for equipment has rectangular ports.
    Json unshaped = leaning;
    unshaped["id"] = "k";
    unshaped["params"].erase(1);
    EXPECT_THAT(Feed(Json::array({Proxy("Duct Flow Terminal", Point(2, 0, 3), Json::array({slanted})),
                                  Proxy("Duct Flow Terminal", Point(2, 2, 3), Json::array({tiny})), device,
                                  Proxy("Duct Flow Terminal", Point(2, 6, 3), Json::array({leaning})),
                                  Proxy("Flow Equipment", Point(2, 8, 3), Json::array({unshaped}))})),
                ElementsAre(0, 0, 0, Refused, Refused));
    // It is refused before its part is made.
    EXPECT_EQ(GeneratedPartCount(), 3u);

    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    for (const Json& element : elements) {
        EXPECT_EQ(element["ports"][0]["direction"], Point(-1, 0, 0));
        // For the first two the width follows from the record. The device gives none, and for a
        // port that faces along -x the import picks y.
        EXPECT_EQ(element["ports"][0]["widthDirection"], Point(0, 1, 0));
    }
    // Its ports face away from each other along the line between them.
    EXPECT_EQ(elements[2]["class"], "DuctInlineFlowDevice");
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, APortThatFacesNearlyAlongYAndGivesNoWidthHasItAlongX)
{
    const Json flexible = FlexibleDuct(Json::array({SegmentPort("f0", Point(0, 0, 3), Point(0, -1, 0)),
                                                    SegmentPort("f1", Point(1, 2, 3), Point(0, 1, 0))}),
                                       Json::array({0, 0, 3, 0, 1, 3, 1, 2, 3}));
    Json records = Json::array({flexible});
    // The cosine of a right angle as it is computed, and a direction a little off y.
    for (const Json& direction :
         {Point(0, 1, 0), Point(std::cos(std::numbers::pi / 2), -1, 0), Point(0.001, 1, 0)})
        records.push_back(Proxy("Duct Flow Terminal", Point(3, 2.0 * records.size(), 3),
                                Json::array({DuctPort(1, "t" + std::to_string(records.size()),
                                                      Point(3, 2.0 * records.size(), 3), direction)})));
    EXPECT_THAT(Feed(records), ElementsAre(0, 0, 0, 0));

    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]["ports"][0]["widthDirection"], Point(1, 0, 0));
    EXPECT_EQ(elements[0]["ports"][1]["widthDirection"], Point(1, 0, 0));
    // For (0.001, 1, 0) the square width is (1, -0.001, 0), whose x is 0.9999995 as a unit vector,
    // so the bound of 1e-5 lets it pass while a flipped one would fail.
    for (std::size_t terminal = 1; terminal < elements.size(); ++terminal)
        EXPECT_NEAR(elements[terminal]["ports"][0]["widthDirection"][0].get<double>(), 1.0, 1e-5) << terminal;
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, APortThatGivesNoWidthAndFacesSlopedAndDiagonallyHasALevelOne)
{
    const Json direction = Point(0.8138, 0.4698, 0.342);
    EXPECT_THAT(Feed(Json::array({Proxy("Duct Flow Terminal", Point(0, 0, 3),
                                        Json::array({DuctPort(1, "t", Point(0, 0, 3), direction)}))})),
                ElementsAre(0));

    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 1u);
    const Json& width = elements[0]["ports"][0]["widthDirection"];
    // The width is the plan part of the direction turned by a quarter: (-0.4698, 0.8138) over its
    // length 0.93967 gives -0.49996 and 0.86605. As it is level, the section does not lean both
    // ways.
    EXPECT_NEAR(width[0].get<double>(), -0.499962, 1e-6);
    EXPECT_NEAR(width[1].get<double>(), 0.866047, 1e-6);
    EXPECT_EQ(width[2], 0);
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, APortThatGivesNoWidthAndFacesJustOffAnUprightPlaneHasALevelOne)
{
    // Too little off the plane to count as sloped in plan, yet enough that the width along y would lean.
    const std::array directions{Point(9e-6, 0.85, 0.5268), Point(9e-6, 0.5, -0.866)};
    Json records = Json::array();
    for (const Json& direction : directions)
        records.push_back(Proxy("Duct Flow Terminal", Point(0, 2.0 * records.size(), 3),
                                Json::array({DuctPort(1, "t" + std::to_string(records.size()),
                                                      Point(0, 2.0 * records.size(), 3), direction)})));
    EXPECT_THAT(Feed(records), ElementsAre(0, 0));

    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 2u);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Json& width = elements[i]["ports"][0]["widthDirection"];
        // To be square to the direction d, a level width (-1, w) needs w * d.y = d.x, so w is 9e-6
        // / 0.85 = 1.06e-5 in the first case and 1.8e-5 in the second. The bound of 1e-6 is narrow
        // enough to tell these from 0.
        const double along = 9e-6 / directions[i][1].get<double>();
        EXPECT_NEAR(width[0].get<double>(), -1.0, 1e-6) << i;
        EXPECT_NEAR(width[1].get<double>(), along, 1e-6) << i;
        EXPECT_EQ(width[2], 0) << i;
    }
    Run("check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Import, FlangedEquipmentMeetsAPipeThatAnAdapterGaveAFlange)
{
    // Without a shape, the equipment's pipe port would take the rule's rectangle.
    Json equipment = Proxy("Flow Equipment", Point(0, 0, 1),
                           Json::array({FlangedPipePort(1, "e0", Point(1, 0.5, 1.5), Point(1, 0, 0), 0.02),
                                        DuctPort(2, "e1", Point(0, 0.5, 1.5), Point(-1, 0, 0))}));
    equipment["ports"][0]["params"].push_back(Json::array({"MEPPortPipe.ProfileShape", "Round"}));
    const Json adapter = {
        {"at", Point(1.1, 0.5, 1.5)},
        {"x", Point(-1, 0, 0)},
        {"params", Json::array({Json::array({"Obj.LumoObjectName", "MEP Adapter"})})},
        {"ports", Json::array({PipePort(1, "a0", Point(1.1, 0.5, 1.5), Point(1, 0, 0), "Welded", 0.05),
                               FlangedPipePort(2, "a1", Point(1.02, 0.5, 1.5), Point(-1, 0, 0), 0.03)})}};
    // The pipe meets the adapter with its port 0, so it moves, but its side port stays under the take-off.
    const Json pipe = PipeStraight(Point(1.1, 0.5, 1.5), 2, 0.05,
                                   Json::array({SegmentPort("p0", Point(1.1, 0.5, 1.5), Point(-1, 0, 0)),
                                                SegmentPort("p1", Point(3.1, 0.5, 1.5), Point(1, 0, 0)),
                                                SegmentPort("side", Point(2, 0.5, 1.5), Point(0, 1, 0))}));
    Json takeOff = {
        {"at", Point(2, 0.525, 1.5)},
        {"x", Point(0, 1, 0)},
        {"params", Json::array({Json::array({"Obj.LumoObjectName", "Pipe Take-off 13"})})},
        {"ports", Json::array({PipePort(1, "t0", Point(2, 0.6, 1.5), Point(0, 1, 0), "Welded", 0),
                               PipePort(2, "t1", Point(2, 0.525, 1.5), Point(0, -1, 0), "Welded", 0)})}};
    // Entry 2 of each port is the outer diameter; 0.03 makes the branch thinner than the pipe it
    // sits on.
    for (Json& port : takeOff["ports"]) port["params"][2][1] = 0.03;

    EXPECT_THAT(Feed(Json::array({equipment, adapter, pipe, takeOff, Connect("side", "t1"),
                                  Connect("p0", "a0"), Connect("a1", "e0")})),
                ElementsAre(0, 0, 0, 0, 0, 0, 0));
    const std::vector<Json> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]["ports"][0]["connectionType"], "Flanged");
    EXPECT_EQ(elements[0]["ports"][1]["connectionType"], "Simple Body");
    // The equipment's port was recorded at x = 1 and has a length of 0.02, so it stands out to
    // 1.02, where the adapter's flange is.
    EXPECT_THAT(PortPosition(elements[0], 0), At(1.02, 0.5, 1.5));
    const auto equipmentPort =
        ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(Standin::RequireElement(1)))
            ->GetConstPort(0);
    EXPECT_THAT(equipmentPort->GetConnectorHeightOrDiameter(), Near(0.125));

    // The adapter spans 1.1 - 1.02 = 0.08, so the pipe grows from 2 to 2.08 and starts at 1.02.
    // The take-off's seat stays at x = 2, now 0.98 and no longer 0.9 from the pipe's start; its y
    // is 0.5 plus the radius 0.025.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(2.08)));
    EXPECT_THAT(PortPosition(elements[1], 0), At(1.02, 0.5, 1.5));
    EXPECT_THAT(PortPosition(elements[1], 2), At(2, 0.525, 1.5));
    // Elements are counted after the adapter has gone: equipment 1, pipe 2, take-off 3.
    EXPECT_EQ(Partner(elements[1], 2), Json::array({3, 1}));
    EXPECT_EQ(Partner(elements[1], 0), Json::array({1, 0}));
}

TEST_F(Import, AMalformedFileIsRefusedWithItsPositionBeforeAnythingChanges)
{
    const std::pair<const char*, const char*> files[] = {
        {"[{\"at\":[0,0,3],\n  \"ports\":[}]", "line 2, column 12"},
        {"[{\"at\":[0,0]}]", "\"at\" must be a list of three numbers"},
        {"[{\"connect\":[\"a\",\"this id is longer than is allowed\"]}]", "longer than 23 bytes"},
        {"[{\"at\":[0,0,3],\"params\":[[\"Type\"]]}]", "record 1: parameter 1"},
        // The syntax of the whole file counts before what its records hold, and the first bad record is
        // named.
        {"[{\"at\":[0,0]},\n {\"at\":[0,0,3]}", "line 2, column 15"},
        {"[{\"connect\":[\"a\",\"b\"]}, {\"at\":[0,0,3],\"params\":[[\"Type\"]]}, {\"at\":[0]}]",
         "record 2: parameter 1"},
        {"{\"at\":[0,0,3]}", "the records must be a list"},
    };
    for (const auto& [content, reason] : files) {
        SCOPED_TRACE(content);
        WriteFile("bad.json", content);
        EXPECT_THAT(RunFailing("import bad.json"), HasSubstr(reason));
        // The file is checked to its end before the model is touched, so no undo entry may appear.
        EXPECT_THAT(UndoNames(), IsEmpty());
    }
}

TEST_F(Import, AFileThatWouldPlaceAnElementBeyondTheModelsReachIsRefusedWhole)
{
    // Such an element could be neither moved nor copied, as no command takes one beyond the reach.
    const Json near = Duct(Point(0, 0, 3), 2, TwoEnded("n0", "n1", 0, 2));
    // The limit is 1e6 metres. The first duct starts beyond it, the second starts near and ends
    // beyond it, and the third has its axis near but is 3e6 wide, which puts its sides 1.5e6 away.
    const Json beyond[] = {
        Duct(Point(2e6, 0, 3), 2, TwoEnded("a0", "a1", 2e6, 2e6 + 2)),
        Duct(Point(0, 2, 3), 2e6, TwoEnded("b0", "b1", 0, 2e6)),
        Straight(Point(0, 4, 3), 2, TwoEnded("c0", "c1", 0, 2),
                 {Json::array({"Pset_DuctSegmentTypeCommon.NominalDiameterOrWidth", 3e6})}),
    };
    for (const Json& element : beyond) {
        SCOPED_TRACE(element.dump());
        // A sound duct comes first, and it must not stay either: unlike a bad record, which is
        // refused alone, the reach is judged for the file as a whole.
        WriteFile("far.json", Json::array({near, element, Connect("n1", "a0")}).dump());
        EXPECT_THAT(RunFailing("import far.json"),
                    HasSubstr("cannot import \"far.json\": an element would lie more than 1,000 km"));
        EXPECT_THAT(UndoNames(), IsEmpty());
        EXPECT_THAT(Elements(), IsEmpty());
        EXPECT_EQ(Dump()["loose"], 0);
    }
}

}  // namespace
