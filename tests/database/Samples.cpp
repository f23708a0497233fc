/*
 * Defines the box and pin model that the database tests share, with its links, storage and
 * helpers. Boxes own pins through an ordered association, so a box writes and reads its pins as
 * part of its own data, and each pin adds its wire. Describe() turns a space into text that tests
 * compare before and after an operation.
 */
#include "tests/database/Samples.h"

#include <fmt/format.h>

using namespace Ledra;

namespace Samples {

const VM::ClassInfo Pin::classInfo{"Samples::Pin",     VM::Guid(1, 1),        {1, 0},
                                   &Object::classInfo, &VM::NewInstance<Pin>, Mellon::MellonClass};
const VM::ClassInfo Box::classInfo{"Samples::Box",     VM::Guid(1, 2),        {1, 0},
                                   &Object::classInfo, &VM::NewInstance<Box>, Mellon::MellonClass};

const OrderedAssociation1N<Box, Pin> Pins{VM::Guid(2, 1), {.ownership = Ownership::LeftOwnsRight}};
// Not marked persistent, unlike Twins, so Pin::Write() and Pin::Read() have to carry the wire.
const Association11<Pin, Pin> Wires{VM::Guid(2, 2)};
const Association11<Box, Box> Twins{VM::Guid(2, 3), {.persistency = Persistency::Persistent}};

ErrorCode Pin::Write(VM::OChannel& channel) const
{
    Object::Write(channel);
    // Only the right partner is written, so a wire is stored once, by the pin at its left end.
    return Wires.GetRightRef(GetRef()).WriteRef(channel);
}

ErrorCode Pin::Read(VM::IChannel& channel)
{
    PinRef partner;
    if (const ErrorCode error = Object::Read(channel)) return error;
    if (const ErrorCode error = partner.ReadRef(channel)) return error;
    // The result is dropped on purpose of tolerance: an unwired pin has a null partner, and a
    // partner already taken is refused. In both cases the pin simply stays unwired.
    Wires.Connect(RefTo(*this), partner);
    return NoError;
}

ErrorCode Box::Write(VM::OChannel& channel) const
{
    const auto pins = Pins.GetAll(GetRef());
    Object::Write(channel);
    channel.WriteAll(State(), static_cast<std::uint32_t>(pins.size()));
    for (const PinRef& pin : pins) pin->Write(channel);
    return NoError;
}

ErrorCode Box::Read(VM::IChannel& channel)
{
    std::uint32_t count = 0;
    if (const ErrorCode error = Object::Read(channel)) return error;
    channel.Read(ChangeState());
    // The order must mirror Box::Write(): base, value, count, then the pins, which keep their
    // order because each is appended.
    for (channel.ReadCount(count); count > 0; --count) {
        const PinRef pin = New<Pin>();
        if (const ErrorCode error = pin->Read(channel)) {
            // This pin has no owner yet, so nothing else would delete it; the pins read earlier
            // already belong to the box.
            Delete(pin);
            return error;
        }
        Pins.Connect(RefTo(*this), pin);
    }
    return channel.GetStatus();
}

BoxRef MakeBox(int value)
{
    const BoxRef box = New<Box>();
    box->SetValue(value);
    Pins.Connect(box, New<Pin>());
    Pins.Connect(box, New<Pin>());
    return box;
}

BoxRef AddBox(int value)
{
    const BoxRef box = MakeBox(value);
    // Only the box is named, but its pins enter the project with it.
    box.GenerateId(GetProjectIdSpace());
    return box;
}

ErrorCode Wire(const BoxRef& from, const BoxRef& to)
{
    // Pin 1 is the way out and pin 0 the way in, so boxes can be wired into a chain.
    return Wires.Connect(Pins.GetAt(from, 1), Pins.GetFirst(to));
}

RefList<Box> BoxesOf(const IdSpace& space)
{
    RefList<Box> boxes;
    for (const auto& object : space.GetObjects())
        if (const auto box = DynamicCast<Box>(object)) boxes.push_back(box);
    return boxes;
}

std::string Describe(const IdSpace& space)
{
    const auto id = [](const CommonRefUntyped& ref) { return ref.GetId().value; };
    std::string text;
    for (const auto& object : space.GetObjects()) {
        if (const auto box = DynamicCast<Box>(object)) {
            text += fmt::format("box {} = {}, twins {} {}, pins", id(box), box->GetValue(),
                                id(Twins.GetLeftRef(box)), id(Twins.GetRightRef(box)));
            for (const PinRef& pin : Pins.GetAll(box)) text += fmt::format(" {}", id(pin));
            text += '\n';
        } else if (Is<Pin>(object)) {
            // Both directions are printed, so a link that is set at one end only shows up as a
            // difference.
            text += fmt::format("pin {} of {}, wires {} {}\n", id(object), id(Pins.GetLeftRef(object)),
                                id(Wires.GetLeftRef(object)), id(Wires.GetRightRef(object)));
        }
    }
    return text;
}

}  // namespace Samples
