#include "Test/Fixtures.h"
#include "addon/TestLibraryLoader.h"
#include "host/core/AnsiText.h"

#include <cppunit/TestCaller.h>
#include <cppunit/TestResult.h>
#include <cppunit/TestResultCollector.h>
#include <cppunit/TestRunner.h>
#include <cppunit/TestSuite.h>
#include <cppunit/XmlOutputter.h>
#include <cppunit/extensions/TestFactoryRegistry.h>
#include <cppunit/extensions/TestNamer.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

namespace Test {
namespace {

CppUnit::TestFactoryRegistry& AllTests()
{
    return CppUnit::TestFactoryRegistry::getRegistry("All Tests");
}

/// Keeps one fixture's suite in the registry for the length of a run.
class SuiteRegistration : private CppUnit::TestFactory {
public:
    template <class Fixture>
    using Methods = std::vector<std::pair<std::string, void (Fixture::*)()>>;

    template <class Fixture>
    SuiteRegistration(const std::string& name, Methods<Fixture> methods)
        : make([namer = CppUnit::TestNamer(name), methods = std::move(methods)] {
              auto suite = std::make_unique<CppUnit::TestSuite>(namer.getFixtureName());
              for (const auto& [test, method] : methods)
                  suite->addTest(
                      std::make_unique<CppUnit::TestCaller<Fixture>>(namer.getTestNameFor(test), method)
                          .release());
              return suite;
          })
    {
        AllTests().registerFactory(this);
    }
    SuiteRegistration(const SuiteRegistration&) = delete;
    SuiteRegistration& operator=(const SuiteRegistration&) = delete;

    ~SuiteRegistration() override
    {
        if (CppUnit::TestFactoryRegistry::isValid()) AllTests().unregisterFactory(this);
    }

private:
    CppUnit::Test* makeTest() override { return make().release(); }

    std::function<std::unique_ptr<CppUnit::Test>()> make;
};

template <class Fixture>
SuiteRegistration Suite(const std::string& name, SuiteRegistration::Methods<Fixture> methods)
{
    return {name, std::move(methods)};
}

/// The report declares ISO-8859-1. A character beyond it becomes a character reference. The text is read as
/// the host reads its 8-bit texts: a malformed byte becomes the replacement character, and the bytes after it
/// are read as they stand. A character that XML cannot hold even as a reference (a control character, or one
/// of the two that are no characters at the end of the first plane) becomes the replacement character too, so
/// that a part's name cannot spoil the report.
std::string ToLatin1Xml(std::string_view text)
{
    constexpr char32_t FirstPrintable = 0x20;
    constexpr char32_t LastLatin1 = 0xFF;
    constexpr char32_t Replacement = 0xFFFD;
    constexpr char32_t FirstNonCharacter = 0xFFFE;
    constexpr char32_t FirstHighSurrogate = 0xD800;
    constexpr char32_t FirstLowSurrogate = 0xDC00;
    constexpr char32_t FirstSupplementary = 0x10000;
    constexpr int SurrogateBits = 10;

    const std::u16string units = AnsiToUnicode(text);
    std::string result;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t code = units[at];
        // The conversion pairs every surrogate it makes.
        if (code >= FirstHighSurrogate && code < FirstLowSurrogate)
            code = FirstSupplementary + ((code - FirstHighSurrogate) << SurrogateBits) +
                   (units[++at] - FirstLowSurrogate);
        const bool isControl = code < FirstPrintable && code != U'\t' && code != U'\n' && code != U'\r';
        if (isControl || code == FirstNonCharacter || code == FirstNonCharacter + 1) code = Replacement;
        result +=
            code <= LastLatin1 ? std::string(1, static_cast<char>(code)) : "&#" + std::to_string(code) + ";";
    }
    return result;
}

/// A report that cannot be written does not change the result of the run.
void WriteReport(CppUnit::TestResultCollector& collector)
{
    const std::optional<Ferro::Location> addOnFile = Ferro::GetAddOnFileLocation();
    if (!addOnFile) return;
    std::ostringstream xml;
    CppUnit::XmlOutputter(&collector, xml, "ISO-8859-1").write();
    Ferro::File(addOnFile->parent_path() / "TestResults.xml").Write(ToLatin1Xml(xml.str()));
}

bool RunAllTests()
{
    // CppUnit orders its factories by address, so they stand in one array.
    SuiteRegistration suites[] = {
        Suite<BasicConeTest>("BasicConeTest", {{"IntersectionTest", &BasicConeTest::IntersectionTest}}),
        Suite<BendTest>("BendTest", {{"DirectionTest", &BendTest::DirectionTest},
                                     {"ShapeConstraintTest", &BendTest::ShapeConstraintTest}}),
        Suite<ConsistencyTest>("ConsistencyTest", {{"RunTester", &ConsistencyTest::RunTester}}),
        Suite<FakeElemParamScriptTest>(
            "FakeElemParamScriptTest",
            {{"RigidSegmentTest", &FakeElemParamScriptTest::RigidSegmentTest},
             {"FlexibleSegmentTest", &FakeElemParamScriptTest::FlexibleSegmentTest}}),
        Suite<FittingTest>("FittingTest",
                           {{"RootPortConstraintTest", &FittingTest::RootPortConstraintTest},
                            {"BranchPortDimensionTest", &FittingTest::BranchPortDimensionTest}}),
        Suite<TransitionTest>("TransitionTest", {{"DirectionTest", &TransitionTest::DirectionTest}}),
    };

    CppUnit::TestResult result;
    CppUnit::TestResultCollector collector;
    result.addListener(&collector);
    CppUnit::TestRunner runner;
    runner.addTest(AllTests().makeTest());
    runner.run(result);

    WriteReport(collector);
    return collector.wasSuccessful();
}

}  // namespace
}  // namespace Test

extern "C" bool RunBuiltInTests()
{
    return Test::RunAllTests();
}
