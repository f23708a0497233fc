#include "standin/script/Action.h"

#include "standin/core/Numbers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Standin {
namespace {

constexpr std::string_view Blanks = " \t\r";

bool IsBlank(char c)
{
    return Blanks.find(c) != Blanks.npos;
}

/// Takes a word in quotes off the text. Within it, a backslash protects a quote or a backslash.
std::string TakeQuoted(std::string_view& text)
{
    std::string word;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return word;
        }
        if (text.substr(i, 2) == "\\\"" || text.substr(i, 2) == "\\\\") ++i;
        word += text[i];
    }
    throw ScriptError("a double quote is not closed; end the text with \"");
}

std::string TakePlain(std::string_view& text)
{
    std::string word(text.substr(0, text.find_first_of(Blanks)));
    text.remove_prefix(word.size());
    return word;
}

std::optional<int> ParseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Action> Action::Parse(std::string_view text, int line)
{
    Action action;
    action.line = line;
    for (;;) {
        text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
        if (text.empty() || (text[0] == '#' && (text.size() == 1 || IsBlank(text[1])))) break;
        action.words.push_back(text[0] == '"' ? TakeQuoted(text) : TakePlain(text));
    }
    if (action.words.empty()) return std::nullopt;
    return action;
}

bool Action::NextIsElementId() const
{
    return HasMore() && words[next].starts_with('#');
}

std::string Action::Word()
{
    if (!HasMore()) Fail("an argument is missing");
    return words[next++];
}

std::string Action::Rest()
{
    std::string rest = Word();
    while (HasMore()) rest += ' ' + Word();
    return rest;
}

bool Action::Accept(std::string_view word)
{
    if (!HasMore() || words[next] != word) return false;
    ++next;
    return true;
}

std::size_t Action::Choice(std::initializer_list<std::string_view> choices)
{
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) Fail(fmt::format("\"{}\" is not one of: {}", word, fmt::join(choices, ", ")));
    return static_cast<std::size_t>(found - choices.begin());
}

double Action::Number()
{
    const std::string word = Word();
    const auto number = ParseNumber(word);
    if (!number) Fail(fmt::format("\"{}\" is not a finite number", word));
    return *number;
}

std::optional<double> Action::OptionalNumber()
{
    if (!HasMore() || NextIsElementId()) return std::nullopt;
    return Number();
}

int Action::Integer()
{
    const std::string word = Word();
    const auto number = ParseInteger(word);
    if (!number) Fail(fmt::format("\"{}\" is not a whole number", word));
    return *number;
}

double Action::Angle()
{
    // Whole turns go exactly in degrees; in radians a large angle would lose the part that matters.
    return std::fmod(Number(), 360.0) / 180.0 * std::numbers::pi;
}

int Action::ElementId()
{
    const std::string word = Word();
    const auto id = word.starts_with('#') ? ParseInteger(std::string_view(word).substr(1)) : std::nullopt;
    if (!id) Fail(fmt::format("\"{}\" does not name an element as #12 does", word));
    return *id;
}

void Action::Fail(std::string_view problem) const
{
    const ActionType* type = FindActionType(GetName());
    if (!type) throw ScriptError(std::string(problem));
    throw ScriptError(
        fmt::format("{}; write `{}{}{}`", problem, type->name, type->usage.empty() ? "" : " ", type->usage));
}

const ActionType* FindActionType(std::string_view name)
{
    const auto found = std::ranges::find(Actions::All(), name, &ActionType::name);
    return found == Actions::All().end() ? nullptr : &*found;
}

}  // namespace Standin
