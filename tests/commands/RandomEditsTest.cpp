// Any sequence of the host's commands leaves a network sound and consistent.

#include "tests/commands/EditScenario.h"

#include <array>
#include <random>

namespace {

using Testing::Json;

/// The tools of a domain; cable carriers have no take-off.
struct Trade {
    // An empty takeOff means that the trade has none, and BuildNetwork then leaves that step out.
    std::string straight, bend, tee, takeOff;
};

// The seed picks the trade by its position, so a change of order changes which network a seed runs
// on.
const std::array<Trade, 3> Trades{
    {{"DRS", "DBF", "DTJ", "DTOJ"}, {"PRS", "PBF", "PTJ", "PTOJ"}, {"CRS", "CBF", "CTJ", ""}}};

class RandomEdits : public Testing::EditScenario, public testing::WithParamInterface<unsigned> {
protected:
    /// A main run with a tee, take-offs and a bend, a straight on every branch, and two loose straights.
    void BuildNetwork(const Trade& trade)
    {
        Run(Straight(0, 0, 3, 0, trade.straight) + Straight(3, 0, 3, 0, trade.straight));
        Run(fmt::format("tool {}\nclick 1.5 0\nclick 1.5 -2\ntool {}\nclick 6 0\nclick 6 2", trade.tee,
                        trade.bend));
        if (!trade.takeOff.empty())
            Run(fmt::format("tool {}\nclick 4 0\nclick 4 2\nclick 5 0\nclick 5 -2", trade.takeOff));
        // The range is evaluated once, before the first straight is placed, so the free ends of
        // the new straights do not get straights in turn.
        for (const Kelvra::BasicPoint& port : FreePorts())
            Run(Straight(port.x, port.y, 1.5, 0, trade.straight));
        // The second loose straight is narrower than the rest, so a meeting of ports alone does
        // not let it connect until a command has changed a size.
        Run(Straight(-4, 1, 2, 90, trade.straight) + "default width 0.2\n" +
            Straight(-2, 4, 3, 0, trade.straight));
    }

    // The values must not be empty, as the remainder by zero is undefined.
    template <class Values>
    auto AnyOf(const Values& values)
    {
        return values[random() % values.size()];
    }

    /// On a grid, so that ports often meet.
    double AnyStep(int steps) { return (static_cast<int>(random() % (2 * steps + 1)) - steps) * 0.25; }

    std::string AnyOffset()
    {
        // Eight steps of 0.25 give -2 to 2: a draw of 3 out of 0 to 16 becomes 3 - 8 = -5 and then
        // -1.25. Zero can come up too.
        const double along = AnyStep(8);
        return AnyOf(
            std::array{fmt::format("{} 0", along), fmt::format("0 {}", along), fmt::format("{} 0.5", along)});
    }

    std::string AnySelection(const std::vector<Json>& elements, unsigned count)
    {
        // An element may be drawn more than once, so the selection can be smaller than count.
        std::string line = "select";
        while (count-- > 0) line += " #" + AnyOf(elements)["id"].dump();
        return line + '\n';
    }

    std::string AnyCommand(const Trade& trade)
    {
        const std::string some = AnySelection(Elements(), 1 + random() % 6);
        const std::string straights = AnySelection(Elements(trade.straight), 2);
        const double x = 2 + AnyStep(20);
        const double y = AnyStep(12);
        // The line runs 40 across, past the whole starting network, and the marquee below takes
        // all of it on one side of x or y.
        const std::string line =
            random() % 2 ? fmt::format("{0} -20 {0} 20", x) : fmt::format("-20 {0} 20 {0}", y);
        const std::string marquee =
            random() % 2 ? fmt::format("{} -20 20 20", x) : fmt::format("-20 -20 20 {}", y);
        // All 14 candidates are built, using up random numbers, before one is drawn, so adding or
        // removing an entry changes what every seed does. Stretch and intersect are listed twice
        // to double their chance.
        return AnyOf(std::array{
            some + "move " + AnyOffset(),
            some + fmt::format("rotate {} {} {}", x, y, AnyOf(std::array{90, 180, 30})),
            some + "mirror " + line,
            "select all\nmirror " + line,
            some + "copy " + AnyOffset(),
            some + "clipboard\npaste " + AnyOffset(),
            AnySelection(Elements(), 1) + "delete",
            some + fmt::format("change {} {}", AnyOf(std::array{"width", "height"}),
                               AnyOf(std::array{0.2, 0.4})),
            some + "transfer",
            "stretch " + marquee + ' ' + AnyOffset(),
            "stretch " + marquee + ' ' + AnyOffset(),
            straights + "intersect",
            straights + "intersect",
            straights + "adjust " + line,
        });
    }

    // Seeded with the test parameter, so that a failing seed repeats its sequence in the same
    // build.
    std::mt19937 random{GetParam()};
};

TEST_P(RandomEdits, LeaveASoundAndConsistentModel)
{
    const Trade& trade = Trades[GetParam() % Trades.size()];
    BuildNetwork(trade);
    std::string history;
    // The test has no expectation of its own; failures are reported from within Edit. The loop
    // stops at the first one, so the traced history ends with the command that caused it.
    for (int step = 0; step < 15 && !HasFailure(); ++step) {
        const std::string command = AnyCommand(trade);
        history += command + '\n';
        SCOPED_TRACE(history);
        Edit(command);
    }
}

// The upper end is excluded, so seeds 0 to 8 give each of the three trades three runs.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(0u, 9u));

}  // namespace
