#pragma once

#include "Test/ElementFixture.h"

// The built-in tests. Most hold the host's library parts to what the module expects of them.
namespace Test {

class BasicConeTest : public CppUnit::TestFixture {
public:
    void IntersectionTest();
};

/// Checks the open project.
class ConsistencyTest : public CppUnit::TestFixture {
public:
    void RunTester();
};

class BendTest : public ElementFixture {
public:
    BendTest();
    void DirectionTest();
    void ShapeConstraintTest();
};

class TransitionTest : public ElementFixture {
public:
    TransitionTest();
    void DirectionTest();
};

class FittingTest : public ElementFixture {
public:
    FittingTest();
    void tearDown() override;
    void RootPortConstraintTest();
    void BranchPortDimensionTest();

private:
    ObjectModel::MEPObjectRef testSegment;
};

/// The module updates segments without asking their parts, and must arrive at the same parameters.
class FakeElemParamScriptTest : public CppUnit::TestFixture {
public:
    void setUp() override;
    void tearDown() override;
    void RigidSegmentTest();
    void FlexibleSegmentTest();

private:
    ObjectModel::MEPObjectRef clonedRigidSegment;
    ObjectModel::MEPObjectRef clonedFlexibleSegment;
    Elements rigidSegments;
    Elements flexibleSegments;
};

}  // namespace Test
