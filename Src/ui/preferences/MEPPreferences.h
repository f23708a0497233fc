#pragma once

#include "geometry/units/RiseDropUnit.h"
#include "host/core/Errors.h"

#include <string>
#include <vector>

namespace VM {
class IChannel;
class OChannel;
}  // namespace VM

namespace UI {

/// A predefined pipe size in metres, with a description that may be empty.
struct MEPSizeType {
    double size = 0.0;
    std::string name;

    bool operator==(const MEPSizeType&) const = default;
};

/// The user's building-services preferences. Lengths are in metres.
struct MEPPreferences {
    /// The one record of the process.
    static MEPPreferences& Instance();

    ErrorCode SetFactoryDefaults();
    ErrorCode Write(VM::OChannel& channel) const;
    /// Stops at the first failure. An unusable unit or length limit takes its default, and a predefined size
    /// that no dialog could have given is left out.
    ErrorCode Read(VM::IChannel& channel);

    bool operator==(const MEPPreferences&) const = default;

    Kelvra::SlopeUnit riseDropUnit = Kelvra::SlopeUnit::Degrees;
    double ductSegmentLengthLimit = 1.95;
    double pipeSegmentLengthLimit = 6.0;
    double cableCarrierSegmentLengthLimit = 2.0;
    bool show3DProjectionLine = true;
    /// In radians, largest first.
    std::vector<double> bendAngles{Kelvra::ToRadians(90.0), Kelvra::ToRadians(60.0), Kelvra::ToRadians(45.0),
                                   Kelvra::ToRadians(30.0), Kelvra::ToRadians(15.0)};
    std::vector<double> ductSizes{0.09, 0.1, 0.125, 0.15, 0.2, 0.25, 0.3, 0.315, 0.4, 0.5, 0.6, 0.8, 1.0};
    std::vector<MEPSizeType> pipeSizes{{0.021336, "1/2\""}, {0.02667, "3/4\""}, {0.033401, "1\""},
                                       {0.042164, "5/4\""}, {0.04826, "6/4\""}, {0.060325, "2\""},
                                       {0.0889, "3\""},     {0.1143, "DN100"},  {0.1413002, "DN125"},
                                       {0.168275, "DN150"}};
    std::vector<double> cableCarrierSizes{0.05, 0.08, 0.1, 0.12, 0.16, 0.2, 0.3, 0.4, 0.5, 0.8, 1.0};
};

}  // namespace UI
