#include "standin/script/Script.h"

#include "standin/core/Host.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <set>
#include <utility>

namespace Standin {
namespace {

const ActionType& RequireType(const Action& action)
{
    if (const ActionType* type = FindActionType(action.GetName())) return *type;
    std::set<std::string_view> names;
    for (const ActionType& type : Actions::All()) names.insert(type.name);
    throw ScriptError(
        fmt::format("unknown action \"{}\"; the actions are {}", action.GetName(), fmt::join(names, ", ")));
}

void RefuseExtraArguments(const Action& action)
{
    const ActionType* type = FindActionType(action.GetName());
    if (!type || type->usage.find("...") != type->usage.npos) return;
    const auto most = type->usage.empty() ? 0 : std::ranges::count(type->usage, ' ') + 1;
    if (action.Remaining() > static_cast<std::size_t>(most))
        action.Fail("there are too many arguments (a text with blanks needs double quotes)");
}

/// Plays one script. The module waits for the user inside its own calls, so reading is re-entrant.
class Player {
public:
    static inline Player* current = nullptr;

    Player(std::istream& script, std::ostream& errors, const ScriptOptions& options)
        : script(script), errors(errors), options(options), outer(std::exchange(current, this))
    {
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() { current = outer; }

    bool Play()
    {
        const auto settle = [] { Host::Current().Announce(Stage::ActionDone); };
        Attempt(settle);
        while (auto action = Next()) {
            Attempt([&] {
                RefuseExtraArguments(*action);
                RequireType(*action).run(*action);
            });
            Attempt(settle);
        }
        errors << fatalMessage;
        return !failed;
    }

    bool Await(const Wait& wait)
    {
        ++waits;
        bool over = false;
        const auto isOver = [&] { return over || (wait.isOver && wait.isOver()); };
        while (!isOver()) {
            auto action = Next();
            if (!action) break;
            Attempt([&] { over = Offer(*action, wait); });
        }
        --waits;

        if (isOver()) return true;
        if (!std::exchange(endReported, true))
            Fail(fmt::format("the script ends while {} waits; finish it with {}", wait.what, wait.expected));
        return false;
    }

    bool IsWaiting() const { return waits > 0; }

    void PushBack(Action action)
    {
        action.Rewind();
        pushedBack.push_back(std::move(action));
    }

    /// A failure that ends the run is printed last, after whatever waits has been cancelled.
    void Fail(std::string_view problem)
    {
        if (!fatalMessage.empty()) return;
        failed = true;
        const std::string message = fmt::format("{}:{}: {}\n", options.name, line, problem);
        if (options.keepGoing)
            errors << message << std::flush;
        else
            fatalMessage = message;
    }

private:
    template <class Work>
    void Attempt(const Work& work)
    {
        try {
            work();
        } catch (const ScriptError& error) {
            Fail(error.what());
        } catch (const std::exception& error) {
            Fail(fmt::format("internal error: {}", error.what()));
        }
    }

    /// True when the action ends the wait.
    bool Offer(Action& action, const Wait& wait)
    {
        RefuseExtraArguments(action);
        const Reply reply = wait.offer ? wait.offer(action) : Reply::Pass;
        if (reply == Reply::Leave) PushBack(action);
        if (reply != Reply::Run && reply != Reply::Pass) return reply != Reply::Taken;

        const ActionType& type = RequireType(action);
        if (reply == Reply::Pass && type.when == When::Idle)
            throw ScriptError(fmt::format("`{}` does not work while {} waits; use {}", type.name, wait.what,
                                          wait.expected));
        action.Rewind();
        type.run(action);
        return false;
    }

    std::optional<Action> Next()
    {
        std::optional<Action> action;
        while (!action && fatalMessage.empty()) {
            if (!pushedBack.empty()) {
                action = std::move(pushedBack.back());
                pushedBack.pop_back();
            } else if (const auto text = ReadLine()) {
                Attempt([&] { action = Action::Parse(*text, line); });
            } else {
                break;
            }
        }
        return action;
    }

    std::optional<std::string> ReadLine()
    {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (options.prompt && script) *options.prompt << std::string(waits + 1, '>') << ' ' << std::flush;
        std::string text;
        if (!std::getline(script, text)) return std::nullopt;
        if (++line == 1 && text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
        return text;
    }

    std::istream& script;
    std::ostream& errors;
    const ScriptOptions& options;
    Player* outer;
    std::vector<Action> pushedBack;
    int line = 0;
    std::size_t waits = 0;
    bool failed = false;
    bool endReported = false;
    std::string fatalMessage;
};

}  // namespace

bool RunScript(std::istream& script, std::ostream& errors, const ScriptOptions& options)
{
    return Player(script, errors, options).Play();
}

bool WaitForUser(const Wait& wait)
{
    return Player::current && Player::current->Await(wait);
}

bool IsWaiting()
{
    return Player::current && Player::current->IsWaiting();
}

void PushBack(Action action)
{
    if (Player::current) Player::current->PushBack(std::move(action));
}

}  // namespace Standin
