/*
 * Describes the attribute classes to the runtime and gives them their stored form. Each Write and
 * Read opens a frame for its own class, lets the base class handle its part inside that frame and
 * then handles its own fields. A MEPSystem therefore nests as MEPSystem, Attribute, Object. Read
 * must take the fields in the order in which Write put them, so a change to one list needs the
 * same change in the other.
 */
#include "host/elements/Attributes.h"

#include "host/core/Frame.h"

namespace BexelAttr {

// Names no NewInstance function, unlike the three infos below, which build on this one as their
// base.
const VM::ClassInfo Attribute::classInfo{"BexelAttr::Attribute",
                                         VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E06"),
                                         {1, 0},
                                         &Ledra::Object::classInfo};
const VM::ClassInfo Layer::classInfo{"BexelAttr::Layer",
                                     VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E07"),
                                     {1, 0},
                                     &Attribute::classInfo,
                                     &VM::NewInstance<Layer>};
const VM::ClassInfo MEPSystem::classInfo{"BexelAttr::MEPSystem",
                                         VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E08"),
                                         {1, 0},
                                         &Attribute::classInfo,
                                         &VM::NewInstance<MEPSystem>};
const VM::ClassInfo MarkupStyle::classInfo{"BexelAttr::MarkupStyle",
                                           VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E09"),
                                           {1, 0},
                                           &Attribute::classInfo,
                                           &VM::NewInstance<MarkupStyle>};

ErrorCode Attribute::Write(VM::OChannel& channel) const
{
    // The frame is a local, so it closes after the last field is written, and also when the base
    // class fails and the method returns early.
    const VM::OutputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Write(channel)) return error;
    return channel.WriteAll(State().name, State().index, State().flags);
}

ErrorCode Attribute::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Read(channel)) return error;
    // The values go straight into the object's state, with no temporary copy between.
    AttributeData& data = ChangeState();
    return channel.ReadAll(data.name, data.index, data.flags);
}

ErrorCode MEPSystem::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    // The base part comes first, so name, index and flags precede the mask and the material in the
    // channel.
    if (const ErrorCode error = Attribute::Write(channel)) return error;
    return channel.WriteAll(State().domainMask, State().material);
}

ErrorCode MEPSystem::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = Attribute::Read(channel)) return error;
    MEPSystemData& data = ChangeState();
    return channel.ReadAll(data.domainMask, data.material);
}

ErrorCode MarkupStyle::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    if (const ErrorCode error = Attribute::Write(channel)) return error;
    return channel.WriteAll(State().paintedPen, State().ownedPen);
}

ErrorCode MarkupStyle::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = Attribute::Read(channel)) return error;
    MarkupStyleData& data = ChangeState();
    return channel.ReadAll(data.paintedPen, data.ownedPen);
}

}  // namespace BexelAttr
