// The clipboard. It lies outside the database, so it outlives the elements and the project it was filled
// from.

#include "standin/commands/Motion.h"
#include "standin/core/Host.h"
#include "standin/database/Record.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Stories.h"
#include "standin/script/Action.h"

#include <memory>
#include <vector>

namespace Standin {
namespace {

/// An object with all that it owns, and none of its other links.
class Clipping {
public:
    explicit Clipping(const Ledra::Record& record, const Ledra::Association* ownership = nullptr)
        : content(record.object->Clone()), ownership(ownership)
    {
        for (const Ledra::LinkEnd& link : record.links) {
            if (link.side == Ledra::Side::Left && link.GetAssociation()->IsOwning())
                owned.emplace_back(*link.other, link.GetAssociation());
        }
    }

    /// Loose objects that belong to the current user and the current story.
    Ledra::Ref<Ledra::Object> Unpack() const
    {
        const auto object = Ledra::Adopt(content->Clone());
        if (const ElementRef element = Ledra::DynamicCast<Elvo::GeneralElem>(object)) {
            element->SetFloorNumber(GetCurrentStory());
            element->SetLockId(0);
        }
        for (const Clipping& part : owned) Ledra::Connect(*part.ownership, object, part.Unpack());
        return object;
    }

private:
    std::unique_ptr<Ledra::Object> content;
    const Ledra::Association* ownership;  // by which its owner holds it
    std::vector<Clipping> owned;
};

struct Clipboard {
    std::vector<Clipping> elements;
};

void FillClipboard(Action& action)
{
    Clipboard clipboard;
    for (const ElementRef& element : RequireSelection(action)) {
        if (IsMovable(element)) clipboard.elements.emplace_back(*element.GetRecord());
    }
    RunState<Clipboard>() = std::move(clipboard);
}

void Paste(Action& action)
{
    const Motion motion = Motion::Shift(ReadOffset(action));
    const std::vector<Clipping>& clippings = RunState<Clipboard>().elements;
    if (clippings.empty()) action.Fail("the clipboard is empty; fill it from the selection with `clipboard`");

    Elements pasted;
    RunTrackedCommand("Paste", [&](MEPCallbackInterface& callbacks) {
        ModelDatabase& database = ModelDatabase::Get();
        const Elvo::OwnIndex lastBefore = database.GetLastIndex();
        for (const Clipping& clipping : clippings) {
            pasted.push_back(Ledra::DynamicCast<Elvo::GeneralElem>(clipping.Unpack()));
            database.AddElement(pasted.back());
            motion.ApplyTo(pasted.back());
        }
        callbacks.TrackNewElements(database, lastBefore);
    });

    Selection::Get().Clear();
    for (const ElementRef& element : pasted) Selection::Get().Select(element);
}

const Actions actions{
    {"clipboard", "", &FillClipboard},
    {"paste", "DX DY [DZ]", &Paste},
};

}  // namespace
}  // namespace Standin
