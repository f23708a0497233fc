#include "host/elements/Label.h"

#include "host/core/Frame.h"
#include "host/database/Association.h"
#include "host/elements/Symb.h"

namespace BexelElem {

namespace {

const Ledra::Association11<Elvo::GeneralElem, Label> LabelOfElement{
    VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E11"),
    {Ledra::Persistency::Persistent, Ledra::Ownership::LeftOwnsRight}};

}  // namespace

const VM::ClassInfo Label::classInfo{"BexelElem::Label",
                                     VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E03"),
                                     {1, 0},
                                     &Ledra::Object::classInfo,
                                     &VM::NewInstance<Label>};

Ledra::Ref<Label> Symb::GetLabel() const
{
    return LabelOfElement.GetRightRef(GetRef());
}

Ledra::Ref<Label> Label::CreateAssociativeLabel(const Ledra::ConstRef<Elvo::GeneralElem>& element,
                                                VM::Coord2 pointer)
{
    if (!element) return nullptr;
    DeleteAssociativeLabel(element);
    const auto label = Ledra::New<Label>();
    label->ChangeState().pointer = pointer;
    LabelOfElement.Connect(element, label);
    return label;
}

void Label::DeleteAssociativeLabel(const Ledra::ConstRef<Elvo::GeneralElem>& element)
{
    Ledra::Delete(LabelOfElement.GetRightRef(element));
}

void Label::DisplacePointerCoords(VM::Coord2 by)
{
    VM::Coord2& pointer = ChangeState().pointer;
    pointer = {pointer.x + by.x, pointer.y + by.y};
}

ErrorCode Label::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Write(channel)) return error;
    return channel.WriteAll(State().pointer.x, State().pointer.y, State().needsRecalc);
}

ErrorCode Label::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Read(channel)) return error;
    LabelData& data = ChangeState();
    return channel.ReadAll(data.pointer.x, data.pointer.y, data.needsRecalc);
}

}  // namespace BexelElem
