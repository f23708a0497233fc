#pragma once

#include "host/core/Channel.h"
#include "host/database/Association.h"
#include "host/database/IdSpace.h"
#include "host/database/Mellon.h"

#include <string>

/// A small model in the shape of the real one: boxes own ordered pins, and pins are wired in pairs.
namespace Samples {

class Pin : public Ledra::Object {
public:
    static const VM::ClassInfo classInfo;
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

class Box : public Ledra::WithState<int> {
public:
    static const VM::ClassInfo classInfo;
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;

    int GetValue() const { return State(); }
    void SetValue(int value) { ChangeState() = value; }
};

using BoxRef = Ledra::Ref<Box>;
using PinRef = Ledra::Ref<Pin>;

extern const Ledra::OrderedAssociation1N<Box, Pin> Pins;
extern const Ledra::Association11<Pin, Pin> Wires;
/// Stored by the host.
extern const Ledra::Association11<Box, Box> Twins;

/// A loose box with two pins.
BoxRef MakeBox(int value = 0);
/// The same in the project.
BoxRef AddBox(int value = 0);
/// Wires the second pin of one box to the first of the other.
ErrorCode Wire(const BoxRef& from, const BoxRef& to);
Ledra::RefList<Box> BoxesOf(const Ledra::IdSpace& space);
/// Everything about the boxes and pins of a space, from both ends of each link.
std::string Describe(const Ledra::IdSpace& space = Ledra::GetProjectIdSpace());

}  // namespace Samples
