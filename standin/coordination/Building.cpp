#include "standin/coordination/Building.h"

#include "host/core/Frame.h"
#include "host/database/Association.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/solids/Body.h"

#include <algorithm>

namespace Standin {
namespace {

const Ledra::OrderedAssociation1N<BexelElem::BuildingElement, BexelElem::BuildingElement> WallPieces{
    VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F11"),
    {Ledra::Persistency::Persistent, Ledra::Ownership::LeftOwnsRight}};

}  // namespace

Placement PlacementOf(const BexelElem::BuildingElement& element)
{
    const BuildingElementRef wall = WallOf(element);
    const BexelElem::BuildingElement& placed = wall ? *wall : element;
    const BexelElem::BuildingElementData& data = placed.GetData();
    return {{data.position.x, data.position.y, ModelDatabase::Get().GetFloorLevel(placed.GetFloorNumber())},
            data.angle,
            data.reflected};
}

Ledra::RefList<BexelElem::BuildingElement> PiecesOf(const Elvo::GeneralElem& wall)
{
    return WallPieces.GetAll(wall.GetRef());
}

void AddPiece(const BuildingElementRef& wall, const BuildingElementRef& piece)
{
    WallPieces.Connect(wall, piece);
}

BuildingElementRef WallOf(const Elvo::GeneralElem& piece)
{
    return WallPieces.GetLeftRef(piece.GetRef());
}

}  // namespace Standin

namespace BexelElem {

const VM::ClassInfo BuildingElement::classInfo{"BexelElem::BuildingElement",
                                               VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F01"),
                                               {1, 0},
                                               &Elvo::GeneralElem::classInfo,
                                               &VM::NewInstance<BuildingElement>};
const VM::ClassInfo Opening::classInfo{"BexelElem::Opening",
                                       VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F02"),
                                       {1, 0},
                                       &BuildingElement::classInfo,
                                       &VM::NewInstance<Opening>};
const VM::ClassInfo CurtainWall::classInfo{"BexelElem::CurtainWall",
                                           VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8F03"),
                                           {1, 0},
                                           &BuildingElement::classInfo,
                                           &VM::NewInstance<CurtainWall>};

VM::Box3 BuildingElement::GetBox3D() const
{
    return Standin::Body::FromBox(State().extent, Standin::PlacementOf(*this)).GetBox();
}

ErrorCode BuildingElement::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    if (const ErrorCode error = GeneralElem::Write(channel)) return error;
    const BuildingElementData& data = State();
    const VM::Box3& box = data.extent;
    return channel.WriteAll(data.type, box.xMin, box.yMin, box.xMax, box.yMax, box.zMin, box.zMax,
                            data.position.x, data.position.y, data.angle, data.reflected, data.filled,
                            data.partKind);
}

ErrorCode BuildingElement::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = GeneralElem::Read(channel)) return error;
    BuildingElementData& data = ChangeState();
    VM::Box3& box = data.extent;
    if (const ErrorCode error = channel.ReadAll(data.type, box.xMin, box.yMin, box.xMax, box.yMax, box.zMin,
                                                box.zMax, data.position.x, data.position.y, data.angle,
                                                data.reflected, data.filled, data.partKind))
        return error;
    return data.type == Elvo::ElementType::Symb ? ErrBadData : NoError;
}

Ledra::RefList<Elvo::GeneralElem> CurtainWall::EnumerateCWParts() const
{
    Ledra::RefList<BuildingElement> parts = Standin::PiecesOf(*this);
    std::ranges::stable_sort(
        parts, {}, [](const Standin::BuildingElementRef& part) { return part->GetData().partKind; });
    return {parts.begin(), parts.end()};
}

}  // namespace BexelElem
