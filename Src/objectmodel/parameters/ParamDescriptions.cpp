/*
 * Inserts one description into a packed UTF-16 list held in a single string, finding the place by
 * counting separators. Each insert may also add padding separators at the end.
 */
#include "objectmodel/parameters/ParamDescriptions.h"

#include <algorithm>

namespace ObjectModel {

namespace {

constexpr char16_t Separator = 0;
constexpr std::size_t GrowthStep = 8 / sizeof(char16_t);

bool HoldsExactly(std::u16string_view descriptions, int stringCount)
{
    return std::ranges::count(descriptions, Separator) == stringCount;
}

}  // namespace

std::optional<std::size_t> FindNthSeparatedString(std::u16string_view descriptions, int n)
{
    std::size_t position = 0;
    for (; n > 0 && position < descriptions.size(); ++position) {
        if (descriptions[position] == Separator) --n;
    }
    if (position == descriptions.size()) return std::nullopt;
    return position;
}

ErrorCode InsertParamDescription(const Lumo::ParameterBlock& params, std::u16string& descriptions, int index,
                                 std::u16string_view text)
{
    if (index < 0 || index > LumoGetVarNumber(params)) return ErrBadParamIndex;

    const std::optional<std::size_t> start = FindNthSeparatedString(descriptions, index);
    // Without a start the index may still name the end of the list, which needs exactly `index`
    // separators; fewer mean a broken list.
    if (!start && !HoldsExactly(descriptions, index)) return ErrBadData;

    const std::u16string entry = std::u16string(text) + Separator;
    // "ab" makes an entry of 3 units and gets 1 zero as padding; "abc" makes 4 and gets none.
    const std::size_t padding = (GrowthStep - entry.size() % GrowthStep) % GrowthStep;
    descriptions.insert(start.value_or(descriptions.size()), entry);
    descriptions.append(padding, Separator);
    return NoError;
}

}  // namespace ObjectModel
