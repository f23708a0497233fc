// Moving, copying and deleting the selection.

#include "host/elements/Group.h"
#include "standin/commands/Motion.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/script/Action.h"

#include <fmt/format.h>

#include <map>

namespace Standin {
namespace {

using BexelElem::Group;

constexpr int MostCopies = 10'000;

Elements RequireMovableSelection(const Action& action)
{
    Elements elements = RequireEditableSelection(action);
    std::erase_if(elements, std::not_fn(IsMovable));
    return elements;
}

void MoveSelection(std::string name, const Motion& motion, const Action& action)
{
    const Elements elements = RequireMovableSelection(action);
    RunTrackedCommand(std::move(name), [&](MEPCallbackInterface& callbacks) {
        for (const ElementRef& element : elements) motion.ApplyTo(element);
        ReportMoved(elements, callbacks);
    });
}

void Move(Action& action)
{
    MoveSelection("Move", Motion::Shift(ReadOffset(action)), action);
}

void Rotate(Action& action)
{
    const Coord2 centre{action.Number(), action.Number()};
    MoveSelection("Rotate", Motion::Turn(centre, action.Angle()), action);
}

void Mirror(Action& action)
{
    MoveSelection("Mirror", Motion::Mirror(ReadPlanLine(action)), action);
}

/// The copies of a group's members form a new group.
void AddSetOfCopies(const Elements& sources, Coord3 offset)
{
    std::map<Ledra::Ref<Group>, Ledra::Ref<Group>> groupCopies;
    for (const ElementRef& source : sources) {
        // The copy joins the project first, so that a failure takes it away again.
        const ElementRef copy = Ledra::Clone(source);
        ModelDatabase::Get().AddElement(copy);
        Motion::Shift(offset).ApplyTo(copy);

        if (IsHeldByGroup(source)) {
            Ledra::Ref<Group>& group = groupCopies[Group::GetGroupOf(source)];
            if (!group) ModelDatabase::Get().AddObject(group = Ledra::New<Group>());
            Group::AddElementToGroup(group, copy);
        }
        WithHooks(copy, [&](auto& hooks, const SymbolRef& symbol) {
            hooks.RecordCopiedElement(symbol, Ledra::DynamicCast<BexelElem::Symb>(source),
                                      {.hasSource = true, .handBack = true});
        });
    }
}

void CopySelection(std::string name, int count, Action& action)
{
    const Coord3 offset = ReadOffset(action);
    const Elements sources = RequireMovableSelection(action);
    RunTrackedCommand(std::move(name), [&](MEPCallbackInterface& callbacks) {
        for (int set = 1; set <= count; ++set) AddSetOfCopies(sources, static_cast<double>(set) * offset);
        callbacks.ConnectPossibleConnections(
            {.useCopyAssociation = true, .recomputeReferenceZ = true, .connectFreePorts = true});
    });
}

void Copy(Action& action)
{
    CopySelection("Copy", 1, action);
}

void Multiply(Action& action)
{
    const int count = action.Integer();
    if (count < 1 || count > MostCopies)
        action.Fail(fmt::format("the count must be from 1 to {}", MostCopies));
    CopySelection("Multiply", count, action);
}

void Delete(Action& action)
{
    Elements elements = RequireEditableSelection(action);
    std::erase_if(elements, [](const ElementRef& element) { return element->IsSubElement(); });
    RunTrackedCommand("Delete",
                      [&](MEPCallbackInterface& callbacks) { DeleteElements(elements, callbacks); });
}

const Actions actions{
    {"move", "DX DY [DZ]", &Move},
    {"rotate", "X Y ANGLE", &Rotate},
    {"mirror", "X1 Y1 X2 Y2", &Mirror},
    {"copy", "DX DY [DZ]", &Copy},
    {"multiply", "COUNT DX DY [DZ]", &Multiply},
    {"delete", "", &Delete},
};

}  // namespace
}  // namespace Standin
