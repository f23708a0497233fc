#include "utility/input/HighlightedElements.h"

namespace Utility {

ElementList& HighlightedElements()
{
    static ElementList elements;
    return elements;
}

ErrorCode CopyHighlightedElements(ElementList& hostList)
{
    hostList.insert(hostList.end(), HighlightedElements().begin(), HighlightedElements().end());
    return NoError;
}

}  // namespace Utility
