#include "standin/core/FlagStore.h"
#include "standin/core/Host.h"
#include "standin/script/Script.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

enum ExitStatus { Success = 0, Failure = 1, WrongUsage = 2 };

struct RunArguments {
    std::string script;
    std::vector<std::string> flags;
    std::string settings;
    bool keepGoing = false;
    bool quiet = false;
};

/// Empty for a well-formed flag.
std::string FlagProblem(const std::string& flag)
{
    const std::size_t sign = flag.find('=');
    const bool wellFormed = sign != 0 && sign != flag.npos && flag.find_first_of(" \t\r\n") == flag.npos &&
                            Standin::FlagStore::ParseValue(flag.substr(sign + 1));
    return wellFormed ? "" : "write NAME=VALUE, with true, false or a whole number as the value";
}

Standin::HostOptions MakeHostOptions(const RunArguments& arguments)
{
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    Standin::HostOptions options{
        .module = prefix / "lib" / CONVEYRA_MODULE_NAME,
        .settingsFile = arguments.settings,
        .transcript = arguments.quiet ? nullptr : &std::cout,
        .terminal = isatty(STDOUT_FILENO) != 0,
    };
    for (const std::string& flag : arguments.flags)
        options.flags.emplace_back(flag.substr(0, flag.find('=')), flag.substr(flag.find('=') + 1));
    return options;
}

ExitStatus Run(const RunArguments& arguments)
{
    const bool fromInput = arguments.script == "-";
    std::ifstream file;
    if (!fromInput) {
        file.open(arguments.script);
        if (!file || std::filesystem::is_directory(arguments.script))
            throw Standin::ScriptError("cannot read the script " + arguments.script);
    }

    const bool atTerminal = fromInput && isatty(STDIN_FILENO) != 0;
    const Standin::ScriptOptions options{
        .name = arguments.script,
        .keepGoing = arguments.keepGoing || atTerminal,
        .prompt = atTerminal ? &std::cerr : nullptr,
    };
    const Standin::Host host(MakeHostOptions(arguments));
    return Standin::RunScript(fromInput ? std::cin : file, std::cerr, options) ? Success : Failure;
}

}  // namespace

int main(int argc, char** argv)
{
    // A write beyond the file size limit is then a failure that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app("Ductwork, pipework and cable carriers, modelled in a headless host.", "conveyra");
    app.require_subcommand(1);
    RunArguments arguments;
    CLI::App& run = *app.add_subcommand("run", "Load the module and carry out a script of user actions");
    run.add_option("SCRIPT", arguments.script, "The script; - reads standard input")->required();
    run.add_option("--flag", arguments.flags, "Set a flag before the module loads")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->check(FlagProblem);
    run.add_option("--settings", arguments.settings, "Keep the flags in this file between runs")
        ->type_name("FILE");
    run.add_flag("--keep-going", arguments.keepGoing, "Report a failed action and read on");
    run.add_flag("--quiet", arguments.quiet, "Print no transcript");

    try {
        app.parse(argc, argv);
        return Run(arguments);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? Success : WrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "conveyra: " << error.what() << '\n';
        return Failure;
    }
}
