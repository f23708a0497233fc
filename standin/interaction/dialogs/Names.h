#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the words of a script name the texts on the screen: without regard to case, `&`, surrounding blanks
// and a trailing colon or dots.
namespace Standin {

enum class Match { None, FirstWords, Whole };

Match MatchName(std::string_view name, std::string_view word);

inline bool IsSameName(std::string_view name, std::string_view word)
{
    return MatchName(name, word) == Match::Whole;
}

/// The position, from 0, of the first name that is the word; else of the name whose number from 1 it is;
/// else of the only name that begins with it.
std::optional<std::size_t> FindName(const std::vector<std::string>& names, std::string_view word);

/// The whole word as a number without sign or point.
std::optional<int> ParseOrdinal(std::string_view word);

/// `"a", "b" or "c"`.
std::string ListAlternatives(const std::vector<std::string>& names);

}  // namespace Standin
