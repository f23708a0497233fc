/*
 * Builds solid bodies for a coordination run and measures their intersections.
 * CoordinationServices hands out a temporary model that maps GUIDs to bodies: Convert enters
 * elements, AddIntersection derives further entries, and GetElementVolume measures one. Convert
 * works between BeginConversion and EndConversion. Script actions set which elements take part and
 * on which ones the modeller fails; both settings live in the project state and are read when
 * needed.
 */
#include "standin/coordination/CoordinationServices.h"

#include "host/core/Exceptions.h"
#include "standin/coordination/Building.h"
#include "standin/coordination/ElementBody.h"
#include "standin/core/Host.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/Selection.h"
#include "standin/interaction/Switches.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <unordered_map>
#include <unordered_set>

namespace Standin {
namespace {

using ElementRef = Ledra::ConstRef<Elvo::GeneralElem>;

/// Elements on which the solid modeller fails, as a real host's can: it builds no body of those in `noBody`,
/// and no common volume of those in `noIntersection` with anything.
struct ModellerFailures {
    std::unordered_set<ElementRef> noBody;
    std::unordered_set<ElementRef> noIntersection;
};

class TemporaryModel final : public Modra::Model3D {
public:
    // The flag is held by reference, so a model made before BeginConversion sees the change. The
    // services that own the flag must outlive the model.
    explicit TemporaryModel(const bool& converting) : converting(converting) {}

    void Convert(const ElementRef& element) override
    {
        if (!converting) throw VM::InternalErrorException("no conversion has begun");
        FailWhereTold(element);
        // An element without a body is not entered, and a caller can learn this from Contains.
        if (Body body = SolidOf(*element); !body.IsEmpty())
            entries[element->GetGuid()] = {element, std::move(body)};
        // A curtain wall has no body of its own, so its parts are entered under their own GUIDs.
        // Writing over an earlier entry drops the body built for it, which lets a new conversion
        // follow changed links.
        if (Ledra::Is<BexelElem::CurtainWall>(element))
            for (const BuildingElementRef& part : PiecesOf(*element)) entries[part->GetGuid()] = {part};
    }

    // The first operand must be in the model already; the second is built from the element.
    // Operands that miss each other give a default GUID, while an operand without a body throws.
    VM::Guid AddIntersection(const VM::Guid& modelElement, const ElementRef& element) override
    {
        if (const auto& failing = ProjectState<ModellerFailures>().noIntersection;
            !failing.empty() && (failing.contains(element) || failing.contains(ElementOf(modelElement))))
            throw VM::InternalErrorException("the modeller could not intersect the bodies");
        const Body* first = FindBody(modelElement);
        const Body second = SolidOf(*element);
        if (first == nullptr || second.IsEmpty())
            throw VM::IllegalArgumentException("an operand has no body");

        Body common = first->CommonWith(second);
        if (common.IsEmpty()) return {};
        // The GUIDs of elements have a zero upper half.
        const VM::Guid guid(1, ++intersectionCount);
        // Such an entry has no element, so its body must be set here: FindBody would otherwise
        // build from a null reference.
        entries[guid] = {nullptr, std::move(common)};
        return guid;
    }

    void DeleteElem(const VM::Guid& modelElement) override { entries.erase(modelElement); }
    bool Contains(const VM::Guid& modelElement) const override { return entries.contains(modelElement); }

    std::optional<Box3> GetBounds(const VM::Guid& modelElement) const override
    {
        const Body* body = FindBody(modelElement);
        if (body == nullptr || body->IsEmpty()) return std::nullopt;
        return body->GetBox();
    }

    // Builds a missing body on first use and keeps it, which is why body is mutable. The pointer
    // holds until the entry is deleted or converted again. Null means an unknown GUID; the body
    // itself may be empty.
    const Body* FindBody(const VM::Guid& modelElement) const
    {
        const auto found = entries.find(modelElement);
        if (found == entries.end()) return nullptr;
        const Entry& entry = found->second;
        if (!entry.body) entry.body = SolidOf(*entry.element);
        return &*entry.body;
    }

private:
    // An element listed in noIntersection that has no intersecting tool passes here and is
    // converted all the same; AddIntersection then fails on it.
    static void FailWhereTold(const ElementRef& element)
    {
        const ModellerFailures& failures = ProjectState<ModellerFailures>();
        if (failures.noBody.contains(element))
            throw VM::InternalErrorException("the modeller could not build the body");
        if (failures.noIntersection.empty()) return;
        // A curtain wall is reduced to its common volume with the element it is measured against.
        for (const ElementRef& tool : IntersectingTools(*element))
            if (failures.noIntersection.contains(element) || failures.noIntersection.contains(tool))
                throw VM::InternalErrorException("the modeller could not intersect the bodies");
    }

    ElementRef ElementOf(const VM::Guid& modelElement) const
    {
        const auto found = entries.find(modelElement);
        return found == entries.end() ? ElementRef() : found->second.element;
    }

    struct Entry {
        ElementRef element;
        /// A curtain wall is converted again for each element near it, so its parts get their bodies only
        /// when asked.
        mutable std::optional<Body> body;
    };

    const bool& converting;
    std::unordered_map<VM::Guid, Entry> entries;
    // Counts up and is not lowered by DeleteElem, so a GUID is not given twice.
    std::uint64_t intersectionCount = 0;
};

/// None while all MEP elements take part.
struct CoordinationSet {
    std::optional<Ledra::ConstRefList<Elvo::GeneralElem>> elements;
};

void ChooseCoordinationSet(Action& action)
{
    CoordinationSet set;
    if (!action.Accept("all")) {
        // With selection the list stays empty but present: no element is in the set, and
        // AcceptElement lets in the selected ones.
        set.elements.emplace();
        if (!action.Accept("selection")) {
            do set.elements->push_back(RequireElement(action.ElementId()));
            while (action.HasMore());
        }
    }
    ProjectState<CoordinationSet>() = std::move(set);
}

void ChooseModellerFailures(Action& action)
{
    ModellerFailures& failures = ProjectState<ModellerFailures>();
    const std::size_t kind = action.Choice({"3d", "intersection", "none"});
    if (kind == 2) {
        failures = {};
        return;
    }
    std::unordered_set<ElementRef>& elements = kind == 0 ? failures.noBody : failures.noIntersection;
    // These add to the elements of earlier calls until none clears both sets.
    do elements.insert(RequireElement(action.ElementId()));
    while (action.HasMore());
}

const Actions actions{{"coordinate", "all|selection|#ID...", &ChooseCoordinationSet},
                      {"modeller-failure", "3d|intersection #ID...|none", &ChooseModellerFailures}};

}  // namespace

std::unique_ptr<Modra::Model3D> CoordinationServices::CreateTemporarySight()
{
    if (!RunState<Switches>().temporaryModels) return nullptr;
    return std::make_unique<TemporaryModel>(converting);
}

std::optional<double> CoordinationServices::GetElementVolume(const Modra::Model3D& model,
                                                             const VM::Guid& modelElement) const
{
    // The cast to a reference throws std::bad_cast for a model of another class.
    const Body* body = dynamic_cast<const TemporaryModel&>(model).FindBody(modelElement);
    if (body == nullptr) return std::nullopt;
    return body->GetVolume();
}

bool CoordinationServices::AllMEPElementsTakePart() const
{
    return !ProjectState<CoordinationSet>().elements;
}

Ledra::ConstRefList<Elvo::GeneralElem> CoordinationServices::FillElementSet() const
{
    // An empty list can mean all elements or none; AllMEPElementsTakePart tells the two apart.
    return ProjectState<CoordinationSet>().elements.value_or(Ledra::ConstRefList<Elvo::GeneralElem>());
}

bool CoordinationServices::AcceptElement(const ElementRef& element) const
{
    return Selection::Get().IsSelected(element);
}

void CoordinationServices::NotifyWarnings()
{
    RunState<Transcript>().Print("notice: the report has warnings");
}

}  // namespace Standin
