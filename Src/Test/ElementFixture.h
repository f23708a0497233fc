#pragma once

#include "objectmodel/Refs.h"
#include "objectmodel/Subtype.h"

#include <cppunit/TestFixture.h>

#include <initializer_list>
#include <vector>

namespace Test {

using Elements = std::vector<ObjectModel::MEPObjectRef>;

/// Appends an element of every library part of the tool, then one of its default; null for one that cannot be
/// made. They stay outside the project.
void CollectLibraryPartsOfTool(ObjectModel::Subtype tool, Elements& target);
void DeleteElements(const Elements& elements);

/// Lets the library part work on what the module has written.
void Rebuild(const ObjectModel::MEPObjectRef& element);

/// Gives each test fresh elements of some tools.
class ElementFixture : public CppUnit::TestFixture {
public:
    void setUp() override;
    void tearDown() override { DeleteElements(elements); }

protected:
    ElementFixture(std::initializer_list<ObjectModel::Subtype> tools) : tools(tools) {}

    Elements elements;

private:
    std::vector<ObjectModel::Subtype> tools;
};

}  // namespace Test
