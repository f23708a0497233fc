#pragma once

#include "topology/PortChecks.h"

#include <optional>
#include <string>

namespace Utility {

/// The items of the string list of connection messages.
enum class ConnectionMessage {
    CannotInsertFitting = 1,
    NotEditable = 2,
    ReservedOrInModule = 3,
    LastSegmentTooShort = 4,
    TargetSegmentTooShort = 5,
    TakeOffSegmentTooShort = 6,
    GeometryInconsistent = 7,
    ConnectionTypesDiffer = 8,
    CableCarrierHeightsDiffer = 9,
    SegmentsDiffer = 10,
    FlexibleConnectionTypesDiffer = 11,
    FlexibleToolTypeDiffers = 12,
    FlexibleShapeDiffers = 13,
    FlexibleSizeDiffers = 14,
    FlexibleTargetConnectionTypeDiffers = 15,
    FlexibleGeometry = 16,
    FlexibleTransitionTooLong = 17,
    VerticalRiseInconsistent = 18,
    ChainInconsistent = 19,
    InputNotInterpretable = 20,
    ConstructionMethodNotChangeable = 21,
    FailedChecksFollow = 22,  // the name of failed check n is n items further on
};

std::string LoadConnectionMessage(ConnectionMessage message);

/// Why a connection cannot be made: a message, or the port checks that failed, which take precedence.
class ConnectionError {
public:
    ConnectionError() = default;
    explicit ConnectionError(ConnectionMessage reason) : message(reason) {}

    void Set(ConnectionMessage reason) { message = reason; }
    void SetFailureMask(const Topology::MismatchMask& mask) { failures = mask; }
    bool IsSet() const { return message || failures; }

    std::string GetText() const;
    /// As a warning alert.
    void Show() const;

private:
    std::optional<ConnectionMessage> message;
    std::optional<Topology::MismatchMask> failures;
};

}  // namespace Utility
