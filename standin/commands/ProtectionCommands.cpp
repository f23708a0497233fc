// What keeps elements from being edited: locks, other users and groups.

#include "host/elements/Group.h"
#include "standin/commands/ElementCommand.h"
#include "standin/database/Journal.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/script/Action.h"

#include <limits>

namespace Standin {
namespace {

using BexelElem::Group;

void ChangeEach(std::string name, const Elements& elements,
                const std::function<void(const ElementRef&)>& change)
{
    Command command(std::move(name));
    for (const ElementRef& element : elements) change(element);
    command.Complete();
}

void Lock(Action& action)
{
    ChangeEach("Lock", RequireEditableSelection(action),
               [](const ElementRef& element) { element->SetLockId(Elvo::GeneralElem::LockedByUser); });
}

void Unlock(Action& action)
{
    ChangeEach("Unlock", RequireSelection(action), [](const ElementRef& element) {
        if (IsCurrentUsers(element)) element->SetLockId(0);
    });
}

void Reserve(Action& action)
{
    const int user = action.Integer();
    if (user < 0 || user > std::numeric_limits<std::int16_t>::max())
        action.Fail("users are numbered from 0 to 32767");

    ChangeEach("Reserve", RequireSelection(action), [user](const ElementRef& element) {
        element->SetOwnerUser(static_cast<Ledra::UserId>(user));
        for (const auto& part : Ledra::GetOwnedObjects(element))
            part->SetOwnerUser(static_cast<Ledra::UserId>(user));
    });
}

void LeaveGroup(const ElementRef& element)
{
    const auto group = Group::GetGroupOf(element);
    Group::RemoveElementFromGroup(element);
    if (group && group->GetElements().empty()) Ledra::Delete(group);
}

void MakeGroup(Action& action)
{
    Ledra::Ref<Group> group;
    ChangeEach("Group", RequireEditableSelection(action), [&](const ElementRef& element) {
        if (!group) ModelDatabase::Get().AddObject(group = Ledra::New<Group>());
        LeaveGroup(element);
        Group::AddElementToGroup(group, element);
    });
}

void Ungroup(Action& action)
{
    ChangeEach("Ungroup", RequireEditableSelection(action), &LeaveGroup);
}

const Actions actions{
    {"lock", "", &Lock},       {"unlock", "", &Unlock},   {"reserve", "USER", &Reserve},
    {"group", "", &MakeGroup}, {"ungroup", "", &Ungroup},
};

}  // namespace
}  // namespace Standin
