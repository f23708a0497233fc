/*
 * Computes the solid of an element from its data and its links to other elements. A SolidLink sits
 * between a target and a tool through two associations and holds the operation. SolidOf takes the
 * element's own body and applies the links to it. Bodies are not cached here, so changed data or
 * links show in the next call.
 */
#include "standin/coordination/ElementBody.h"

#include "host/coordination/SolidOperations.h"
#include "host/core/Frame.h"
#include "host/database/Association.h"
#include "standin/coordination/Building.h"
#include "standin/elements/SymbolShape.h"

namespace Standin {
namespace {

/// One solid operation. Its target owns it.
class SolidLink : public Ledra::WithState<CSG::Operation> {
public:
    static const VM::ClassInfo classInfo;

    CSG::Operation GetOperation() const { return State(); }
    void SetOperation(CSG::Operation operation) { ChangeState() = operation; }

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }

    // The base class goes first, then the operation; Read must keep the same order, and both stop
    // at the first error.
    ErrorCode Write(VM::OChannel& channel) const override
    {
        const VM::OutputFrame frame(channel, classInfo);
        if (const ErrorCode error = Object::Write(channel)) return error;
        return channel.Write(State());
    }

    ErrorCode Read(VM::IChannel& channel) override
    {
        const VM::InputFrame frame(channel, classInfo);
        if (const ErrorCode error = Object::Read(channel)) return error;
        return channel.Read(ChangeState());
    }
};

const VM::ClassInfo SolidLink::classInfo{"CSG::Link",
                                         VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F04"),
                                         {1, 0},
                                         &Ledra::Object::classInfo,
                                         &VM::NewInstance<SolidLink>};

const Ledra::OrderedAssociation1N<Elvo::GeneralElem, SolidLink> LinksOfTarget{
    VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F12"),
    {Ledra::Persistency::Persistent, Ledra::Ownership::LeftOwnsRight}};
// The tool does not own the link, so a link can be left without a tool; SolidOf and
// IntersectingTools skip it.
const Ledra::OrderedAssociation1N<Elvo::GeneralElem, SolidLink> LinksOfTool{
    VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F13"), {Ledra::Persistency::Persistent}};

// The operation is not compared, so a pair counts as connected by either kind of link.
Ledra::Ref<SolidLink> FindLink(const CSG::ElementRef& target, const CSG::ElementRef& tool)
{
    for (const auto& link : LinksOfTool.GetAll(tool))
        if (LinksOfTarget.GetLeftRef(link) == target) return link;
    return nullptr;
}

Body BuildingBody(const BexelElem::BuildingElement& element)
{
    constexpr double LeafThickness = 0.04;
    const Placement placement = PlacementOf(element);
    Box3 extent = element.GetData().extent;
    if (element.GetElemType() == Elvo::ElementType::CurtainWall) return {};
    if (dynamic_cast<const BexelElem::Opening*>(&element) != nullptr) {
        if (!element.GetData().filled) return {};
        // The leaf lies about the centre line: in a wall 0.2 thick, y shrinks from -0.1 and 0.1 to
        // -0.02 and 0.02. A wall thinner than the leaf keeps its own limits.
        extent.yMin = std::max(extent.yMin, -LeafThickness / 2.0);
        extent.yMax = std::min(extent.yMax, LeafThickness / 2.0);
    }

    Body body = Body::FromBox(extent, placement);
    // Openings use the placement of the wall, as their extents are in its frame. Filled ones are
    // cut too, since the leaf is the body of the opening itself.
    for (const BuildingElementRef& opening : PiecesOf(element))
        body.Subtract(Body::FromBox(opening->GetData().extent, placement));
    return body;
}

// Leaves the links out. SolidOf uses it for tools, so two elements linked to each other do not
// recurse without end. Other kinds of element have an empty body.
Body OwnBody(const Elvo::GeneralElem& element)
{
    if (const auto* object = dynamic_cast<const BexelElem::LumoObject*>(&element)) return BodyOf(*object);
    if (const auto* building = dynamic_cast<const BexelElem::BuildingElement*>(&element))
        return BuildingBody(*building);
    return {};
}

}  // namespace

Body SolidOf(const Elvo::GeneralElem& element)
{
    Body body = OwnBody(element);
    // A piece follows the links of its wall: what is subtracted from a wall is subtracted from its
    // doors as well.
    const Ledra::CommonRefUntyped target =
        element.IsSubElement() ? Ledra::CommonRefUntyped(WallOf(element)) : element.GetRef();
    for (const auto& link : LinksOfTarget.GetAll(target)) {
        const auto tool = LinksOfTool.GetLeftRef(link);
        if (!tool) continue;
        if (link->GetOperation() == CSG::Operation::Intersect)
            body = body.CommonWith(OwnBody(*tool));
        else
            body.Subtract(OwnBody(*tool));
    }
    return body;
}

std::vector<Ledra::ConstRef<Elvo::GeneralElem>> IntersectingTools(const Elvo::GeneralElem& element)
{
    std::vector<Ledra::ConstRef<Elvo::GeneralElem>> tools;
    for (const auto& link : LinksOfTarget.GetAll(element.GetRef()))
        if (const auto tool = LinksOfTool.GetLeftRef(link);
            tool && link->GetOperation() == CSG::Operation::Intersect)
            tools.push_back(tool);
    return tools;
}

}  // namespace Standin

namespace CSG {

bool IsConnected(const ElementRef& target, const ElementRef& tool)
{
    return Standin::FindLink(target, tool).ObjectExists();
}

// Does not look for an existing link, so a caller that wants one link per pair must ask
// IsConnected first.
void AddLink(const ElementRef& target, const ElementRef& tool, Operation operation)
{
    const auto link = Ledra::New<Standin::SolidLink>();
    link->SetOperation(operation);
    Standin::LinksOfTarget.Connect(target, link);
    Standin::LinksOfTool.Connect(tool, link);
}

void RemoveLink(const ElementRef& target, const ElementRef& tool)
{
    Ledra::Delete(Standin::FindLink(target, tool));
}

}  // namespace CSG
