/*
 * Registers the script actions that select elements, change the current tool's defaults, place an
 * object and label an element. `part` and `default` change the toolbox's own settings, so later
 * placements follow them, while `object` works on a copy. Elements are named by the ids of
 * ElementIds.
 */
#include "host/elements/Label.h"
#include "standin/database/Journal.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/PlainObjects.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Stories.h"
#include "standin/elements/Toolbox.h"
#include "standin/elements/UserSettings.h"
#include "standin/interaction/PointInput.h"
#include "standin/script/Action.h"

namespace Standin {

namespace {

// Returns the toolbox's own settings, not a copy, so what the caller changes stays in force for
// the tool.
BexelElem::SymbDefault& CurrentDefault(const Action& action)
{
    Toolbox& toolbox = Toolbox::Get();
    BexelElem::SymbDefault* settings = toolbox.FindDefault(toolbox.GetCurrentTool());
    if (!settings) action.Fail("the current tool places no library part; choose one with `tool`");
    return *settings;
}

Ledra::RefList<Elvo::GeneralElem> ReadElementsToSelect(Action& action)
{
    Ledra::RefList<Elvo::GeneralElem> elements;
    // `all` leaves out elements on hidden layers, but an element named by its id is selected
    // whatever its layer.
    if (action.Accept("all")) {
        elements = ModelDatabase::Get().GetElements();
        std::erase_if(elements, [](const auto& element) {
            return AttributeSet::Current().LayerHasFlag(element->GetLayer(), BexelAttr::Layer::Hidden);
        });
    } else if (!action.Accept("none")) {
        do elements.push_back(RequireElement(action.ElementId()));
        while (action.HasMore());
    }
    // The loop over ids ends only when nothing is left, so this catches words after `all` or
    // `none`.
    if (action.HasMore()) action.Fail("`all` and `none` stand alone");
    return elements;
}

void SelectElements(Action& action)
{
    // Reading comes before clearing, so an unknown id throws while the old selection still stands.
    const auto elements = ReadElementsToSelect(action);
    Selection::Get().Clear();
    for (const auto& element : elements) Selection::Get().Select(element);
}

void ChangePart(Action& action)
{
    ChoosePart(CurrentDefault(action), RequirePart(action.Rest()));
}

void ChangeDefault(Action& action)
{
    ApplySetting(CurrentDefault(action), action);
}

void PlaceObject(Action& action)
{
    const VM::Coord3 point = ReadPoint(action);
    BexelElem::SymbDefault settings = Toolbox::Get().GetToolDefault(Toolbox::ObjectTool);
    if (action.HasMore()) ChoosePart(settings, RequirePart(action.Rest()));
    // The level counts from the current story's floor: a z of 3.5 on a floor at 3.0 gives 0.5.
    settings.SetLevel(point.z - ModelDatabase::Get().GetFloorLevel(GetCurrentStory()));
    PlacePlainObject(settings, {point.x, point.y});
}

void LabelElement(Action& action)
{
    const auto element = RequireElement(action.ElementId());
    // Braces fix the order of evaluation from left to right, so X is read before Y; call
    // parentheses would not ensure that.
    const VM::Coord2 pointer{action.Number(), action.Number()};
    Command command("Create Label");
    BexelElem::Label::CreateAssociativeLabel(element, pointer);
    command.Complete();
}

const Actions actions{
    {"select", "all|none|#ID...", &SelectElements},
    {"part", "NAME...", &ChangePart},
    {"default", "PARAMETER VALUE [PORT]", &ChangeDefault},
    {"object", "X Y Z [PART...]", &PlaceObject},
    {"label", "#ID X Y", &LabelElement},
};

}  // namespace

}  // namespace Standin
