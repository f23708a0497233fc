#include "Test/Assertions.h"
#include "Test/Fixtures.h"
#include "addon/reactions/ConsistencyMaker.h"

namespace Test {
namespace {

/// Runs the topology check, and keeps the elements that it reports.
class ConsistencyTester {
public:
    bool RunTests()
    {
        reported = Utility::RunConsistencyCheck();
        return reported.IsEmpty();
    }

private:
    Utility::ElementSet reported;
};

}  // namespace

void ConsistencyTest::RunTester()
{
    ConsistencyTester consistencyTester;
    Assert(consistencyTester.RunTests(), "consistencyTester.RunTests()");
}

}  // namespace Test
