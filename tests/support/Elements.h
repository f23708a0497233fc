#pragma once

#include "objectmodel/MEPObject.h"
#include "tests/support/Scenario.h"

#include <stdexcept>
#include <string>

// Builds elements through the object model, for tests of what lies beneath the tools.
namespace Testing {

/// An element outside the project, at the origin and the default level.
inline ObjectModel::MEPObjectRef MakeElement(const std::string& part)
{
    const ObjectModel::MEPObjectRef object = ObjectModel::MEPObject::CreateFromLibPartName(part);
    if (!object) throw std::invalid_argument(part + " is no MEP part");
    return object;
}

inline ObjectModel::MEPObjectRef MakeElement(const std::string& part, const Topology::PortSize& size)
{
    const ObjectModel::MEPObjectRef object = MakeElement(part);
    object->GetPort(0)->SetSize(size);
    object->Regenerate();
    return object;
}

/// A new project element, joined to the target by its port 0.
inline ObjectModel::MEPObjectRef AttachElement(const std::string& part, const Topology::PortRef& target,
                                               double roll = 0.0)
{
    const ObjectModel::MEPObjectRef object = MakeElement(part);
    if (!object->FitToPort(object->GetPort(0), target, roll)) throw std::logic_error(part + " does not fit");
    object->ConnectPortsAndRegister(object->GetPort(0), target);
    return object;
}

/// Matches a point or a vector to a micrometre.
inline auto At(double x, double y, double z)
{
    return testing::FieldsAre(Near(x), Near(y), Near(z));
}

}  // namespace Testing
