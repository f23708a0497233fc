#include "standin/script/Dump.h"

#include "standin/core/Host.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace Standin {
namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::time_point lapStart = Clock::now();
    Json laps = Json::object();
};

void Lap(Action& action)
{
    const std::string name = action.Word();
    auto& stopwatch = RunState<Stopwatch>();
    const double seconds = std::chrono::duration<double>(Clock::now() - stopwatch.lapStart).count();
    stopwatch.laps[name] = seconds;
    RunState<Transcript>().Print(fmt::format("lap: {} {:.6f} s", name, seconds));
    stopwatch.lapStart = Clock::now();
}

void WriteDump(Action& action)
{
    const std::string file = action.Word();
    const std::string text = MakeDump().dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    if (!(std::ofstream(file) << text << std::endl))
        throw ScriptError(fmt::format("cannot write {}; give a file in a folder that can be written", file));
}

const Actions actions{
    {"dump", "FILE", &WriteDump, When::AlsoWhileWaiting},
    {"lap", "NAME", &Lap, When::AlsoWhileWaiting},
};

const StageHooks hooks{{Stage::RunStarted, [] { RunState<Stopwatch>(); }, /*order=*/100}};

}  // namespace

Json MakeDump()
{
    const auto& transcript = RunState<Transcript>();
    Json alerts = Json::array();
    for (const auto& alert : transcript.GetAlerts())
        alerts.push_back({{"title", alert.title}, {"text", alert.text}});

    Json dump{
        {"elements", Json::array()},
        {"selection", Json::array()},
        {"markups", Json::array()},
        {"undo", CurrentJournal().GetUndoNames()},
        {"alerts", std::move(alerts)},
        {"report", transcript.GetReport()},
        {"status", transcript.GetStatus()},
        {"palette", Json::array()},
        {"loose", 0},
        {"laps", RunState<Stopwatch>().laps},
    };
    for (const DumpSection& section : DumpSections::InOrder())
        dump[std::string(section.key)] = section.make();
    return dump;
}

}  // namespace Standin
