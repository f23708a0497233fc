// Plays every measure on models of three sizes, and prints how the costs grow.

#include "bench/Measures.h"
#include "standin/core/Heap.h"
#include "standin/core/Host.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/script/Action.h"
#include "standin/script/Script.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <iostream>
#include <map>
#include <sstream>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int elements;
    /// The best of these counts, since a disturbance only ever adds time.
    int repetitions;
};
constexpr std::array<Size, 3> Sizes{{{1'000, 7}, {10'000, 5}, {100'000, 2}}};

// Written by the script lines tick and tock, and read by Model::Time once the script has ended. A
// second pair in the same script would overwrite the first.
Clock::time_point started;
std::chrono::duration<double> timed;

const Standin::Actions actions{
    {"tick", "", [](Standin::Action&) { started = Clock::now(); }, Standin::When::AlsoWhileWaiting},
    {"tock", "", [](Standin::Action&) { timed = Clock::now() - started; }, Standin::When::AlsoWhileWaiting},
};

bool Play(const std::string& script)
{
    std::istringstream lines(script);
    return Standin::RunScript(lines, std::cerr);
}

double HeapBytes()
{
    return static_cast<double>(Standin::Heap::BytesInUse());
}

/// The run of the host whose project the measures work on.
class Model {
public:
    /// In a fresh run, so that the memory of earlier models does not count.
    bool Build(int elements)
    {
        host.reset();
        host.emplace(Standin::HostOptions{.module = CONVEYRA_MODULE});
        // Read once the host is up, so that the difference counts what the script added and not
        // the host itself.
        const double before = HeapBytes();
        if (!Play(BuildModel(elements))) return false;
        size = elements;
        const std::size_t count = Standin::ModelDatabase::Get().GetElements().size();
        footprints[elements] = {count, (HeapBytes() - before) / static_cast<double>(count)};
        return true;
    }

    void Time(benchmark::State& state, const Measure& measure, int elements)
    {
        // The first measure is the building of the model itself.
        const bool isBuilding = &measure == &GetMeasures().front();
        for ([[maybe_unused]] auto iteration : state) {
            // The building measure builds anew in every iteration. The others reuse a model of the
            // right size and build one only if there is none, as when a filter left the building
            // out. That build sets the time too, but the measure's own script then overwrites it.
            const bool built = (size == elements && !isBuilding) || Build(elements);
            if (!built || !(isBuilding || Play(measure.script(elements))))
                return state.SkipWithError("the script failed");
            // The timed lines may do the thing several times: 50 hovers in 10 ms count as 0.2 ms
            // each.
            const double seconds = timed.count() / measure.count;
            state.SetIterationTime(seconds);
            // The first time is stored as it is, and later ones can only lower it: 5, 4 and 6 ms
            // leave 4.
            double& least = best[&measure].try_emplace(elements, seconds).first->second;
            least = std::min(least, seconds);
        }
    }

    void PrintTable() const
    {
        fmt::print("\n| | 1,000 | 10,000 | 100,000 | growth | allowed |\n|---|--:|--:|--:|--:|--:|\n");
        // The keys point into one vector, so the rows come in the order of GetMeasures. A measure
        // that a filter kept from running at some size gets no row.
        for (const auto& [measure, times] : best)
            if (times.size() == Sizes.size()) PrintRow(*measure, times);
        if (footprints.size() != Sizes.size()) return;

        fmt::print("| memory an element |");
        for (const auto& [elements, footprint] : footprints)
            fmt::print(" {:.1f} KB |", footprint.bytes / 1000.0);
        fmt::print(" | 10 KB |\n| elements |");
        for (const auto& [elements, footprint] : footprints) fmt::print(" {} |", footprint.count);
        fmt::print(" | |\n");
    }

private:
    struct Footprint {
        std::size_t count;
        double bytes;
    };

    static void PrintRow(const Measure& measure, const std::map<int, double>& times)
    {
        const auto at = [&](std::size_t size) { return times.at(Sizes[size].elements); };
        // Linear costs compare neighbouring sizes, which are tenfold apart, so a strictly linear
        // cost gives 10: times of 2, 21 and 230 ms print 10.5 and 11.0. Constant costs compare the
        // largest model with the smallest. The bar in the text starts the next cell; the limit is
        // printed, not enforced.
        const std::string growth = measure.growth == Growth::Linear
                                       ? fmt::format("{:.1f}, {:.1f} | 13", at(1) / at(0), at(2) / at(1))
                                       : fmt::format("{:.2f} | 1.5", at(2) / at(0));
        fmt::print("| {} |", measure.name);
        for (const auto& [elements, seconds] : times)
            fmt::print(" {:.{}f} ms |", 1000.0 * seconds, measure.growth == Growth::Linear ? 1 : 3);
        fmt::print(" {} |\n", growth);
    }

    std::optional<Standin::Host> host;
    // 0 until a model has been built.
    int size = 0;
    std::map<const Measure*, std::map<int, double>> best;
    std::map<int, Footprint> footprints;
};

void RunAll()
{
    Model model;
    // Sizes form the outer loop, so that the measures of one size follow its building and share
    // that model.
    for (const Size size : Sizes) {
        for (const Measure& measure : GetMeasures()) {
            const std::string name = fmt::format("{}/{}", measure.name, size.elements);
            // The size is captured by value because the loop variable is gone when the benchmarks
            // run. The model and the measures outlive the run below.
            benchmark::RegisterBenchmark(
                name.c_str(),
                [&, size](benchmark::State& state) { model.Time(state, measure, size.elements); })
                ->UseManualTime()
                ->Iterations(measure.repetitions.value_or(size.repetitions))
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    model.PrintTable();
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Bench::RunAll();
    benchmark::Shutdown();
}
