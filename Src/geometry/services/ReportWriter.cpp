#include "geometry/services/ReportWriter.h"

#include "host/HostApi.h"
#include "host/core/Guid.h"

#include <utility>

namespace Utility {

ReportWriter& ReportWriter::AppendText(std::string_view more)
{
    text += more;
    return *this;
}

ReportWriter& ReportWriter::AppendGuid(const VM::Guid& guid)
{
    return AppendText(guid.ToUniString());
}

void ReportWriter::Flush()
{
    if (!text.empty()) HostApi::WriteReport(std::exchange(text, {}));
}

}  // namespace Utility
