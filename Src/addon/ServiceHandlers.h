#pragma once

#include "host/core/Errors.h"

#include <any>

// The services that the module offers to the host and to other add-ons. Each argument holds a pointer.
namespace AddOn {

ErrorCode BeginImportService(const std::any& parameter, const std::any& result);
ErrorCode EndImportService(const std::any& parameter, const std::any& result);
/// Takes a `const IFC::IFCMEPElement*`, and stores the new element's id through a `Ledra::Id*`.
ErrorCode ConvertElementService(const std::any& parameter, const std::any& result);
/// Takes a `const IFC::ConnectionRecord*`.
ErrorCode ConnectPortsService(const std::any& parameter, const std::any& result);

/// Stores the number of the "don't show again" flags through a `std::int32_t*`.
ErrorCode CountShowFlagsService(const std::any& parameter, const std::any& result);
ErrorCode ResetShowFlagsService(const std::any& parameter, const std::any& result);

/// Completes the `SystemUsageRequest*` that is its result.
ErrorCode SystemUsageService(const std::any& parameter, const std::any& result);

}  // namespace AddOn
