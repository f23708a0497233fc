/*
 * Lets scripts write SVG pictures of an empty plan, a filled plan and a 3D view, searches their
 * text for legend entries, and expects a path that cannot be written to fail the run.
 */
#include "tests/support/Scenario.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Picture : public Testing::Scenario {};

TEST_F(Picture, ItsLegendNamesWhatTheWindowShows)
{
    Run(R"(picture empty.svg
           object 0 0 1 "Duct Straight 13"
           object 0 2 1 "Pipe Bend 13"
           picture plan.svg
           select #2
           window 3d
           picture view.svg)");
    EXPECT_THAT(ReadFile("empty.svg"),
                AllOf(HasSubstr("Floor plan"), Not(HasSubstr(">Duct<")), Not(HasSubstr("nan"))));
    EXPECT_THAT(ReadFile("plan.svg"),
                AllOf(HasSubstr(">Duct<"), HasSubstr(">Pipe<"), Not(HasSubstr(">Selected<"))));
    // Element 2, the pipe bend, is selected by then, so the legend lists it as selected and no
    // longer as a pipe.
    EXPECT_THAT(ReadFile("view.svg"),
                AllOf(HasSubstr("3D view"), HasSubstr(">Selected<"), Not(HasSubstr(">Pipe<"))));
}

TEST_F(Picture, AFileThatCannotBeWrittenEndsTheRun)
{
    EXPECT_THAT(RunFailing("picture no/such/folder.svg"), HasSubstr("cannot write"));
}

}  // namespace
