/*
 * Turns a check into a CppUnit failure that carries the caller's source line. AssertOfPart takes a
 * diagnosis besides the expression, usually one that starts with NameOfPart. The text is built
 * before the check is made, so its cost and its preconditions apply to checks that hold as well.
 */
#include "Test/Assertions.h"

#include "objectmodel/MEPObject.h"

#include <cppunit/Asserter.h>
#include <cppunit/Message.h>
#include <cppunit/SourceLine.h>
#include <fmt/core.h>

namespace Test {
namespace {

/// The file is named from the module's root, wherever it was built.
CppUnit::SourceLine ToSourceLine(Where where)
{
    const std::string file = where.file_name();
    // The last match counts: /work/Src/Test/BendTest.cpp becomes Src/Test/BendTest.cpp, and a path
    // without this text is kept whole.
    const std::size_t root = file.rfind("Src/Test/");
    return {root == std::string::npos ? file : file.substr(root), static_cast<int>(where.line())};
}

}  // namespace

void Assert(bool holds, const std::string& expression, Where where)
{
    CppUnit::Asserter::failIf(!holds, CppUnit::Message("assertion failed", "Expression: " + expression),
                              ToSourceLine(where));
}

void AssertOfPart(bool holds, const std::string& diagnosis, const std::string& expression, Where where)
{
    CppUnit::Asserter::failIf(!holds, CppUnit::Message(diagnosis, " Expression: " + expression),
                              ToSourceLine(where));
}

void FailIf(bool failed, const std::string& text, Where where)
{
    CppUnit::Asserter::failIf(failed, text, ToSourceLine(where));
}

void AssertEndPorts(const ObjectModel::ConstMEPObjectRef& element, Where where)
{
    // The name is read even when both ports exist, so the element must not be null.
    AssertOfPart(element->GetConstPort(0) && element->GetConstPort(1), NameOfPart(element), "port != NULL",
                 where);
}

std::string NameOfPart(const ObjectModel::ConstMEPObjectRef& element)
{
    return "Lumo Name: " + element->GetLibPartName();
}

std::string FormatNamedValue(const std::string& name, double value)
{
    // Four decimals: "height" and 0.3 give "height = 0.3000".
    return fmt::format("{} = {:4.4f} \n", name, value);
}

}  // namespace Test
