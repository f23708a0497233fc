#include "host/elements/Group.h"

#include "host/database/Association.h"

namespace BexelElem {

namespace {

using ElementRef = Ledra::ConstRef<Elvo::GeneralElem>;

const Ledra::OrderedAssociation1N<Group, Elvo::GeneralElem> Members{
    VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E12"), {.persistency = Ledra::Persistency::Persistent}};

}  // namespace

const VM::ClassInfo Group::classInfo{"BexelElem::Group",
                                     VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E04"),
                                     {1, 0},
                                     &Ledra::Object::classInfo,
                                     &VM::NewInstance<Group>};

bool Group::IsGrouped(const ElementRef& element)
{
    return Members.IsConnectedOnRight(element);
}

Ledra::Ref<Group> Group::GetGroupOf(const ElementRef& element)
{
    return Members.GetLeftRef(element);
}

ErrorCode Group::AddElementToGroup(const Ledra::ConstRef<Group>& group, const ElementRef& element)
{
    if (!group || !element) return ErrParam;
    if (GetGroupOf(element) == group) return NoError;
    RemoveElementFromGroup(element);
    return Members.Connect(group, element);
}

void Group::RemoveElementFromGroup(const ElementRef& element)
{
    if (const auto group = GetGroupOf(element)) Members.Disconnect(group, element);
}

Ledra::RefList<Elvo::GeneralElem> Group::GetElements() const
{
    return Members.GetAll(GetRef());
}

}  // namespace BexelElem
