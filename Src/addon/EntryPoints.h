#pragma once

#include "host/core/Errors.h"
#include "host/services/AddOnRecords.h"

// What the host calls to load and unload the module, in this order. A failed registration does not stop the
// others; the results are combined bit by bit.
namespace AddOn {

/// Tells the user when the module cannot run with this host.
AddOnKind ReportAddOnIdentity(AddOnIdentityRecord& record);
ErrorCode DeclareAddOnFeatures();
ErrorCode StartAddOn();
ErrorCode ReleaseAddOn();

}  // namespace AddOn
