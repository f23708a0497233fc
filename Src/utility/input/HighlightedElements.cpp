#include "utility/input/HighlightedElements.h"

namespace Utility {

ElementList& HighlightedElements()
{
    static ElementList elements;
    return elements;
}

ErrorCode CopyHighlightedElements(ElementList& hostList)
{
    hostList.reserve(hostList.size() + HighlightedElements().size());
    Ledra::ForEachReadingAhead(HighlightedElements(),
                               [&](const auto& element) { hostList.push_back(element); });
    return NoError;
}

}  // namespace Utility
