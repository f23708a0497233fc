/*
 * Checks how library junctions size their branch ports. RootPortConstraintTest writes heights to
 * the branch of a round main run and reads back what the part makes of them.
 * BranchPortDimensionTest sizes a segment from each junction, then runs the table of cases for its
 * domain: PrepareSegment adapts the segment, and TestBranch matches a fresh clone of the junction
 * to it and compares the result. The collected junctions serve as the source of sizes there and
 * are not changed.
 */
#include "Test/Assertions.h"
#include "Test/Fixtures.h"
#include "objectmodel/ICableCarrier.h"
#include "objectmodel/junctions/Junction.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"

namespace Test {
namespace {

using namespace ObjectModel;
using Topology::Domain;
using Topology::Shape;

constexpr int Branch = Junction::BranchPortIndex;
constexpr int SecondBranch = Branch + 1;

std::string DescribeResult(const MEPObjectRef& element)
{
    return NameOfPart(element) + "\nScript result:\n" + DumpParamsToText(element->GetAddParPtr());
}

// Writes the asked height, lets the part regenerate and compares what is left on the port. The
// expected value may differ from the asked one: with a main run of 500, asking 400 must give 400,
// but asking 600 must give 500.
void AssertBranchHeight(const MEPObjectRef& junction, double asked, const std::string& expectedName,
                        double expected)
{
    const Topology::PortRef branchPort = junction->GetPort(Branch);
    branchPort->SetHeight(asked);
    Rebuild(junction);

    const double height = branchPort->GetHeight();
    AssertOfPart(Kelvra::IsEqualWithin(height, expected),
                 DescribeResult(junction) + FormatNamedValue("branchPort->GetHeight()", height) +
                     FormatNamedValue(expectedName, expected),
                 "IsEqual(branchPort->GetHeight(), " + expectedName + ")");
}

enum class Compared { WidthAndHeight, Width, Height };

// One row of the table. The desired width has no field, because it is the junction's straight
// length plus Wider in each case that compares widths.
struct BranchCase {
    Domain domain;
    Shape junctionShape;
    Shape branchShape;
    Compared compared;
    /// The branch's height over that of the main run.
    double extraHeight;
};

constexpr double Wider = 0.1;
constexpr double Taller = 0.1;
constexpr double Lower = -0.05;

// The rows run in this order on one segment, and PrepareSegment never raises its height again. The
// row with Lower therefore has to stay the last of its domain; a Taller row after it would meet a
// segment that is too low.
constexpr BranchCase BranchCases[] = {
    {Domain::Duct, Shape::Rectangle, Shape::Rectangle, Compared::WidthAndHeight, Taller},
    {Domain::Duct, Shape::Rectangle, Shape::Circle, Compared::Width, Taller},
    {Domain::Duct, Shape::Rectangle, Shape::Oval, Compared::WidthAndHeight, Taller},
    {Domain::Duct, Shape::Circle, Shape::Rectangle, Compared::WidthAndHeight, Taller},
    {Domain::Duct, Shape::Circle, Shape::Oval, Compared::WidthAndHeight, Taller},
    {Domain::Duct, Shape::Oval, Shape::Rectangle, Compared::WidthAndHeight, Taller},
    {Domain::Duct, Shape::Oval, Shape::Circle, Compared::Width, Taller},
    {Domain::Duct, Shape::Oval, Shape::Oval, Compared::WidthAndHeight, Taller},
    {Domain::Pipe, Shape::Circle, Shape::Circle, Compared::Width, Taller},
    {Domain::CableCarrier, Shape::Rectangle, Shape::Rectangle, Compared::WidthAndHeight, Taller},
    {Domain::CableCarrier, Shape::Rectangle, Shape::Rectangle, Compared::Height, Lower},
};

std::string DescribeCase(const BranchCase& tried)
{
    const auto name = [](Shape shape) -> std::string {
        // A shape other than rectangle or circle is called oval.
        return shape == Shape::Rectangle ? "rectangular" : shape == Shape::Circle ? "circular" : "oval";
    };
    std::string line =
        name(tried.junctionShape) + " junction with " + name(tried.branchShape) + " branch port.\n";
    // Raises the first letter, which works because each name starts with a lower-case one:
    // "Rectangular junction with circular branch port."
    line.front() += 'A' - 'a';
    return line;
}

/// Collects comparisons for one assertion.
struct Verdict {
    bool holds = true;
    std::string diagnosis;
    std::string expression;

    void Compare(const std::string& dimension, double actual, double desired)
    {
        // A mismatch does not stop the comparing, so the diagnosis shows the later dimension as
        // well.
        holds = holds && Kelvra::IsEqualWithin(actual, desired);
        diagnosis += FormatNamedValue("branch" + dimension, actual) +
                     FormatNamedValue("desiredBranch" + dimension, desired);
        // Two comparisons are joined as they would stand in code: IsEqual(branchWidth,
        // desiredBranchWidth) && IsEqual(branchHeight, desiredBranchHeight).
        if (!expression.empty()) expression += " && ";
        expression += "IsEqual(branch" + dimension + ", desiredBranch" + dimension + ")";
    }
};

/// A segment that already has the case's shape and height is left as it is.
void PrepareSegment(const Ledra::Ref<RigidSegment>& segment, const Junction& junction,
                    const BranchCase& tried)
{
    // Exact comparison is enough, since the table takes its value from this same constant.
    const bool lower = tried.extraHeight == Lower;
    if (!lower && segment->GetShape() == tried.branchShape) return;
    segment->SetProgramFlag();
    // A junction 0.3 high gets a segment of 0.25. The other cases keep the height that the test
    // gave the segment at the start.
    if (lower) segment->SetHeight(junction.GetHeight() + Lower);
    if (segment->GetShape() != tried.branchShape) segment->SetShape(tried.branchShape);
    segment->Regenerate();
}

/// Matches a branch of a clone of the junction to the segment. False when the clone lacks that branch.
bool TestBranch(const Junction& junction, int branchIndex, const Ledra::Ref<RigidSegment>& segment,
                const BranchCase& tried)
{
    // A clone for each case keeps the shape and size changes of one case out of the next.
    const MEPObjectRef clone = junction.CloneElement();
    FailIf(!clone, "junction->CloneMEPObject() returned NULL");
    const Topology::PortRef branchPort = clone->GetPort(branchIndex);
    if (!branchPort) {
        MEPObject::DeleteElement(clone);
        return false;
    }

    // The main run needs its shape, and the part a regeneration, before the branch is matched; the
    // match then acts on the junction that the case describes.
    if (clone->GetPort(0)->GetShape() != tried.junctionShape) {
        clone->GetPort(0)->SetShape(tried.junctionShape);
        Rebuild(clone);
    }
    clone->SetProgramFlag();
    clone->MatchSizeToPort(branchPort, segment->GetPort(0), /*swapSizes=*/false);
    clone->Regenerate();

    // The dump is taken now, while the clone still exists; it is needed only if a comparison
    // fails.
    Verdict verdict{.diagnosis = DescribeResult(clone) + DescribeCase(tried)};
    // The desired values come from the untouched junction, not from the clone. With a length of
    // 0.4 and a height of 0.3, a Taller case wants a branch of 0.5 by 0.4.
    if (tried.compared != Compared::Height)
        verdict.Compare("Width", branchPort->GetWidth(), junction.GetStraightLength() + Wider);
    if (tried.compared != Compared::Width)
        verdict.Compare("Height", branchPort->GetHeight(), junction.GetHeight() + tried.extraHeight);
    // The clone is local and unknown to tearDown, so it has to go before the assertion, which may
    // leave the function.
    MEPObject::DeleteElement(clone);
    AssertOfPart(verdict.holds, verdict.diagnosis, verdict.expression);
    return true;
}

}  // namespace

FittingTest::FittingTest()
    : ElementFixture{Subtype::DuctTee, Subtype::DuctWye,         Subtype::PipeTee,
                     Subtype::PipeWye, Subtype::CableCarrierTee, Subtype::CableCarrierFitting}
{
}

void FittingTest::tearDown()
{
    ElementFixture::tearDown();
    MEPObject::DeleteElement(testSegment);
}

void FittingTest::RootPortConstraintTest()
{
    constexpr double ReferenceWidth = 500.0;
    constexpr double SmallerHeight = 400.0;
    constexpr double LargerHeight = 600.0;

    for (const MEPObjectRef& junction : elements) {
        // The null check must come first, as the list can hold null for a part that could not be
        // made. Cable carriers and junctions without the branch port are left out.
        if (!junction || Ledra::Is<ICableCarrier>(junction) || !junction->GetPort(Branch)) continue;

        // Both ends of the main run become round and equally wide, which gives the single
        // reference for the branch.
        for (const int root : {0, 1}) {
            junction->GetPort(root)->SetShape(Shape::Circle);
            junction->GetPort(root)->SetWidth(ReferenceWidth);
        }
        for (const Shape branchShape : {Shape::Rectangle, Shape::Circle}) {
            junction->GetPort(Branch)->SetShape(branchShape);
            // The smaller height comes first, so the larger one also shows that the branch can
            // grow again, up to the reference.
            AssertBranchHeight(junction, SmallerHeight, "branchHeightSmallerThanReference", SmallerHeight);
            AssertBranchHeight(junction, LargerHeight, "referenceWidth", ReferenceWidth);
        }
    }
}

void FittingTest::BranchPortDimensionTest()
{
    for (const MEPObjectRef& element : elements) {
        const auto junction = Junction::CastFrom(element);
        if (!junction || junction->GetPortCount() <= Branch) continue;

        // The domain of port 0 decides both which segment is made and which rows of the table
        // apply.
        const Domain domain = junction->GetConstPort(0)->GetDomain();
        const auto segment = Utility::CreateDefaultRigidSegment(Utility::GetDomainSubtypeTable(domain));
        FailIf(!segment, "CreateDefaultRigidSegment() returned NULL");
        // Kept in the fixture so that tearDown can delete the segment when an assertion ends the
        // test early.
        testSegment = segment;
        AssertEndPorts(segment);
        segment->SetHeight(junction->GetHeight() + Taller);
        // The width is measured against the length of the main run, so the branch asked for is
        // wider than the junction is long.
        segment->SetWidth(junction->GetStraightLength() + Wider);
        Rebuild(segment);

        for (const BranchCase& tried : BranchCases) {
            if (tried.domain != domain) continue;
            PrepareSegment(segment, *junction, tried);
            // A clone without this branch ends the remaining cases for the junction, not the whole
            // test.
            if (!TestBranch(*junction, Branch, segment, tried)) break;
            if (junction->GetPortCount() > SecondBranch &&
                !TestBranch(*junction, SecondBranch, segment, tried))
                break;
        }
        MEPObject::DeleteElement(segment);
    }
}

}  // namespace Test
