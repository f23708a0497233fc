#include "utility/ports/ConnectionError.h"

#include "host/core/Resources.h"
#include "ui/common/AlertBuilder.h"

namespace Utility {
namespace {

constexpr int ConnectionMessages = 6026;

std::string ListFailedChecks(const Topology::MismatchMask& failures)
{
    constexpr int Heading = static_cast<int>(ConnectionMessage::FailedChecksFollow);

    std::string names;
    for (int check = 1; check < static_cast<int>(Topology::MismatchMask::BitCount); ++check) {
        if (!failures.Has(static_cast<Topology::Mismatch>(check))) continue;
        if (!names.empty()) names += ';';
        names += RSGetIndString(ConnectionMessages, Heading + check);
    }
    return RSGetIndString(ConnectionMessages, Heading) + names + " !";
}

}  // namespace

std::string LoadConnectionMessage(ConnectionMessage message)
{
    return RSGetIndString(ConnectionMessages, message);
}

std::string ConnectionError::GetText() const
{
    if (failures) return ListFailedChecks(*failures);
    return message ? LoadConnectionMessage(*message) : std::string();
}

void ConnectionError::Show() const
{
    UI::ShowWarningMessage(GetText());
}

}  // namespace Utility
