#pragma once

#include "objectmodel/Refs.h"

#include <source_location>
#include <string>

// A failed assertion ends its test. The expression is the text by which the report names the check.
namespace Test {

using Where = std::source_location;

void Assert(bool holds, const std::string& expression, Where where = Where::current());

/// With a text that says which library part is at fault.
void AssertOfPart(bool holds, const std::string& diagnosis, const std::string& expression,
                  Where where = Where::current());

void FailIf(bool failed, const std::string& text, Where where = Where::current());

/// A part that lacks an end port is broken too, and nothing else can be asked of it.
void AssertEndPorts(const ObjectModel::ConstMEPObjectRef& element, Where where = Where::current());

/// The start of every diagnosis.
std::string NameOfPart(const ObjectModel::ConstMEPObjectRef& element);

/// One line of a diagnosis.
std::string FormatNamedValue(const std::string& name, double value);

}  // namespace Test
