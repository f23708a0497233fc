#include "standin/interaction/dialogs/Names.h"

#include <algorithm>
#include <charconv>

namespace Standin {

namespace {

std::string Simplify(std::string_view text)
{
    std::string simple;
    for (const char c : text) {
        if (c == '&' || (c == ' ' && (simple.empty() || simple.back() == ' '))) continue;
        simple += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    simple.erase(simple.find_last_not_of(" :.") + 1);
    return simple;
}

}  // namespace

Match MatchName(std::string_view name, std::string_view word)
{
    const std::string whole = Simplify(name);
    const std::string wanted = Simplify(word);
    if (wanted.empty() || !whole.starts_with(wanted)) return Match::None;
    if (whole.size() == wanted.size()) return Match::Whole;
    return whole[wanted.size()] == ' ' || whole[wanted.size()] == ':' ? Match::FirstWords : Match::None;
}

std::optional<std::size_t> FindName(const std::vector<std::string>& names, std::string_view word)
{
    std::vector<std::size_t> beginnings;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Match match = MatchName(names[i], word);
        if (match == Match::Whole) return i;
        if (match == Match::FirstWords) beginnings.push_back(i);
    }
    if (const auto number = ParseOrdinal(word);
        number && *number >= 1 && std::size_t(*number) <= names.size())
        return *number - 1;
    if (beginnings.size() == 1) return beginnings.front();
    return std::nullopt;
}

std::optional<int> ParseOrdinal(std::string_view word)
{
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || number < 0) return std::nullopt;
    return number;
}

std::string ListAlternatives(const std::vector<std::string>& names)
{
    std::string list = names.empty() ? "nothing" : "";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += '"' + names[i] + '"';
    }
    return list;
}

}  // namespace Standin
