#pragma once

#include "host/database/Ref.h"
#include "host/services/HostTypes.h"

#include <cstdint>

/// Solid element operations: links by which one element, the operator, shapes the body of another.
namespace CSG {

using ElementRef = Ledra::ConstRef<Elvo::GeneralElem>;

enum class Operation : std::int32_t { Subtract = 0, Intersect = 1 };

bool IsConnected(const ElementRef& target, const ElementRef& tool);
void AddLink(const ElementRef& target, const ElementRef& tool, Operation operation);
void RemoveLink(const ElementRef& target, const ElementRef& tool);

}  // namespace CSG
