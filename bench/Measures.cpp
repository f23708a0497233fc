#include "bench/Measures.h"

#include <fmt/format.h>

#include <fstream>

namespace Bench {
namespace {

// The model is a meander along x. Each route goes on from the end of the one before.
constexpr int ElementsPerRoute = 10;
constexpr double RouteLength = 10.0;
constexpr int Repeats = 50;
/// A selection takes milliseconds even in the largest model, so it is timed as often at every size: the best
/// of fewer tries in the largest would count a disturbance there that the smaller ones leave out. Other work
/// on the machine has slowed runs of a selection for a second or more at a time.
constexpr int SelectionRepetitions = 100;

int RouteCount(int elements)
{
    return elements / ElementsPerRoute;
}

/// Where a route in the middle of the model starts.
double Middle(int elements)
{
    return RouteCount(elements) / 2 * RouteLength;
}

template <class Line>
std::string Lines(int count, Line line)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line(i) + "\n";
    return lines;
}

std::string Repeated(const std::string& line)
{
    return Lines(Repeats, [&](int) { return line; });
}

std::string Timed(const std::string& lines)
{
    return "tick\n" + lines + "\ntock\n";
}

std::string Hovers(double x, double y)
{
    return Timed(
        Lines(Repeats, [&](int i) { return fmt::format("hover {} {}", x + 0.01 * i, y + 0.01 * i); }));
}

std::string CursorMoves(int elements)
{
    const double x = Middle(elements);
    return fmt::format("press \"Start Routing\"\n click {} -8\n click {} -8\n", x, x + 4) +
           Hovers(x + 5, -3) + "cancel";
}

std::string NodeDrag(int elements)
{
    const double x = Middle(elements);
    return fmt::format("pick {} 3\n action \"Move Node\"\n", x + 3) + Hovers(x + 2.5, 3.5) + "cancel";
}

std::string EdgeDrag(int elements)
{
    const double x = Middle(elements);
    return fmt::format("pick {} 3\n action \"Offset Edge\"\n", x + 4.5) + Hovers(x + 4.5, 3.2) + "cancel";
}

std::string Placements(int elements)
{
    return Lines(Repeats, [&](int i) { return fmt::format("click {} -8", Middle(elements) + i); });
}

/// The collision run leaves a step only when it finds something.
std::string ClashesWithASlab(int elements)
{
    return fmt::format("slab 0 -1 {} 4  2.3 2.5\n", RouteCount(elements) * RouteLength) +
           Timed("menu \"Detect Collisions\"") + "undo\n undo";
}

/// A straight duct of one record a metre, beside the model, with a record for each joint.
std::string Import(int elements)
{
    std::ofstream records("records.json");
    for (int i = 0; i < elements; ++i) {
        records << (i == 0 ? "[" : ",")
                << fmt::format(R"({{"at":[{0},-20,3], "params":[["Type","IFCDuctSegmentType"],
                       ["IFCDuctSegmentType.PredefinedType","RigidSegment"], ["Pset_FlowSegmentDuctSegment.Length",1]],
                       "ports":[{{"id":"a{0}","at":[{0},-20,3],"dir":[-1,0,0],"width":[0,-1,0]}},
                                {{"id":"b{0}","at":[{1},-20,3],"dir":[1,0,0],"width":[0,1,0]}}]}})",
                               i, i + 1);
        if (i > 0) records << fmt::format(R"(,{{"connect":["b{}","a{}"]}})", i - 1, i);
    }
    records << "]";
    return Timed("import records.json") + "undo";
}

/// The whole duct becomes round, in one undo step.
std::string ResizeAll(int elements)
{
    return fmt::format(
               "menu \"Resize MEP Elements\"\n click 0 0\n click {} 0\n press Circular\n set Width 0.4\n",
               RouteCount(elements) * RouteLength) +
           Timed("press Resize") + "undo";
}

}  // namespace

std::string BuildModel(int elements)
{
    const auto route = [](int i) {
        const double x = i * RouteLength;
        return fmt::format("press \"Start Routing\"\n click {0} 0\n click {1} 0\n click {1} 3\n click {2} "
                           "3\n click {2} 0\n click {3} 0\n press \"Finish Routing\"",
                           x, x + 3, x + 6, x + RouteLength);
    };
    return "new\n" + Timed(Lines(RouteCount(elements), route));
}

const std::vector<Measure>& GetMeasures()
{
    static const std::vector<Measure> measures{
        {"routing", Growth::Linear, &BuildModel},
        {"cursor move", Growth::Constant, &CursorMoves, Repeats},
        {"node drag", Growth::Constant, &NodeDrag, Repeats},
        {"edge drag", Growth::Constant, &EdgeDrag, Repeats},
        {"placement", Growth::Constant,
         [](int n) { return "tool DRS\n" + Timed(Placements(n)) + Repeated("undo"); }, Repeats},
        {"undo", Growth::Constant,
         [](int n) { return "tool DRS\n" + Placements(n) + Timed(Repeated("undo")); }, Repeats},
        {"select connected", Growth::Linear,
         [](int) { return Timed("menu \"Select Connected Elements\"\n click 0 0") + "select none"; }, 1,
         SelectionRepetitions},
        {"topology check", Growth::Linear, [](int) { return Timed("check"); }},
        {"collisions, none", Growth::Linear, [](int) { return Timed("menu \"Detect Collisions\""); }},
        {"collisions, all", Growth::Linear, &ClashesWithASlab},
        {"resizing", Growth::Linear, &ResizeAll},
        {"copying", Growth::Linear,
         [](int) { return "select all\n" + Timed("copy 0 10") + "undo\n select none"; }},
        {"importing", Growth::Linear, &Import},
        {"saving", Growth::Linear, [](int) { return Timed("save model.cvp"); }},
        {"opening", Growth::Linear, [](int) { return "save model.cvp\n" + Timed("open model.cvp"); }},
    };
    return measures;
}

}  // namespace Bench
