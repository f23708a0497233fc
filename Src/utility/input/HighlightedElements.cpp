/*
 * Holds the one shared list in a function-local static, built at the first call, so that its
 * writers and the host's copy use the same elements.
 */
#include "utility/input/HighlightedElements.h"

#include "utility/elements/ReadingAhead.h"

namespace Utility {

ElementList& HighlightedElements()
{
    static ElementList elements;
    return elements;
}

ErrorCode CopyHighlightedElements(ElementList& hostList)
{
    Utility::ForEachReadingAhead(HighlightedElements(),
                                 [&](const auto& element) { hostList.push_back(element); });
    return NoError;
}

}  // namespace Utility
