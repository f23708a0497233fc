/*
 * Compares two ways to the same parameters: the module's own UpdateSymbol on an element, and the
 * library part's regeneration of its clone. Each test gives an element known geometry, clones it,
 * lets each side do its work and compares the two parameter dumps as text. The clones and the
 * collected elements are members of the fixture, so tearDown can delete them after a failed
 * assertion too.
 */
#include "Test/Assertions.h"
#include "Test/Fixtures.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"

#include <numbers>

namespace Test {
namespace {

using namespace ObjectModel;

// Sine and cosine are equal at 45 degrees, so this serves for both; Cos30 is paired with 0.5 in
// the same way.
constexpr double Cos45 = std::numbers::sqrt2 / 2.0;
constexpr double Cos30 = std::numbers::sqrt3 / 2.0;

/// The clone goes into the fixture at once, so that tearing down deletes it whatever fails.
template <class Class>
void ReplaceClone(MEPObjectRef& clone, const MEPObjectRef& element, const std::string& elementName,
                  const std::string& className)
{
    // Removes the clone of the previous round, since the member holds just one at a time.
    MEPObject::DeleteElement(clone);
    clone = element->CloneElement();
    FailIf(!clone, elementName + "->CloneMEPObject() returned NULL");
    FailIf(!Ledra::Is<Class>(clone), "DynamicCast to " + className + " returned NULL");
}

/// What the library part derives for a straight of 3 m at 45 degrees: 0.3 by 0.2, or a pipe of 0.2.
void WriteDerivedValues(const MEPObjectRef& segment)
{
    // These values go to the element alone, after cloning, so the clone has to derive them by
    // itself. The areas follow from the size: 2 * (0.3 + 0.2) * 3 = 3.0 for a duct, and Pi * 0.2 *
    // 3 = 1.88496 for a pipe.
    segment->ModifyParams([&](Params& params) {
        const auto write = [&](double area) {
            SetNumParam(params, "RotationAroundZAxis", 45.0);
            SetNumParam(params, "vm_list_area", area);
        };
        if (Ledra::Is<DuctRigidSegment>(segment)) write(3.0);
        if (Ledra::Is<CableCarrierRigidSegment>(segment)) write(0.0);
        if (Ledra::Is<PipeRigidSegment>(segment)) {
            write(1.88496);
            SetNumParam(params, "vm_list_volume", 0.0066637);
        }
    });
}

void AssertModuleAndPartAgree(const MEPObjectRef& element, const MEPObjectRef& clone,
                              Where where = Where::current())
{
    element->UpdateSymbol();
    Rebuild(clone);

    // The clone, regenerated by its part, supplies the reference; the element updated by the
    // module supplies the result under test. The dumps must match character by character.
    const std::string resultOrig = DumpParamsToText(clone->GetAddParPtr());
    const std::string resultFake = DumpParamsToText(element->GetAddParPtr());
    AssertOfPart(resultOrig == resultFake,
                 NameOfPart(element) + "\nOriginal script result: \n" + resultOrig +
                     "\nFake script result: \n" + resultFake,
                 "resultOrig.IsEqual(resultFake)", where);
}

void SetEndDirections(const Topology::PortRef& port, const Topology::PortAxes& axes)
{
    Assert(port.ObjectExists(), "port != NULL");
    port->SetDirections(axes);
}

}  // namespace

void FakeElemParamScriptTest::setUp()
{
    for (const Subtype tool :
         {Subtype::DuctRigidSegment, Subtype::PipeRigidSegment, Subtype::CableCarrierRigidSegment})
        CollectLibraryPartsOfTool(tool, rigidSegments);
    CollectLibraryPartsOfTool(Subtype::FlexibleDuct, flexibleSegments);
}

void FakeElemParamScriptTest::tearDown()
{
    // The clones may still be null here, if the test ended before making one or had no element to
    // clone.
    DeleteElements({clonedRigidSegment, clonedFlexibleSegment});
    DeleteElements(rigidSegments);
    DeleteElements(flexibleSegments);
}

void FakeElemParamScriptTest::RigidSegmentTest()
{
    for (const MEPObjectRef& element : rigidSegments) {
        const auto segment = RigidSegment::CastFrom(element);
        if (!segment) continue;
        AssertEndPorts(segment);

        Rebuild(segment);
        segment->MoveInPlan({1.0, 2.0, 0.0}, {.force = true});
        segment->SetWidth(0.3);
        // Written after the width, because the values expected of a pipe are based on 0.2.
        segment->SetHeight(0.2);
        segment->SetStraightLength(3.0);
        // The first axis points 45 degrees from x in plan, which is the RotationAroundZAxis
        // written below; the second is perpendicular to it.
        segment->SetPositionFrame(
            {.axes = {{Cos45, Cos45, 0.0}, {-Cos45, Cos45, 0.0}}, .origin = {1.0, -1.0, 0.0}});

        // Cloning has to wait until the size, length and frame are set, or the two sides would
        // start from different input.
        ReplaceClone<RigidSegment>(clonedRigidSegment, segment, "fakeRigidSegment", "RigidSegment");
        WriteDerivedValues(segment);
        AssertModuleAndPartAgree(segment, clonedRigidSegment);
    }
}

void FakeElemParamScriptTest::FlexibleSegmentTest()
{
    for (const MEPObjectRef& element : flexibleSegments) {
        const auto flex = FlexibleSegment::CastFrom(element);
        if (!flex) continue;

        Rebuild(flex);
        // The next call replaces the control points with three others, so the part must start with
        // three.
        Assert(flex->GetControlPointCount() == 3, "fakeFlex->GetNumberOfControlPoints () == 3");
        flex->SetControlPoints({{1.0, 2.0, 3.0}, {2.0, 3.0, 1.0}, {3.0, 1.0, 2.0}});
        // At each end the two axes are perpendicular unit vectors; at port 1, 0.5 * Cos30 - Cos30
        // * 0.5 = 0.
        SetEndDirections(flex->GetPort(0), {{-Cos45, Cos45, 0.0}, {-Cos45, -Cos45, 0.0}});
        SetEndDirections(flex->GetPort(1), {{0.5, -Cos30, 0.0}, {Cos30, 0.5, 0.0}});

        ReplaceClone<FlexibleSegment>(clonedFlexibleSegment, flex, "fakeFlex", "FlexibleSegment");
        AssertModuleAndPartAgree(flex, clonedFlexibleSegment);
    }
}

}  // namespace Test
