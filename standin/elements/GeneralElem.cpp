#include "host/elements/GeneralElem.h"

#include "host/core/FourCC.h"
#include "host/core/Frame.h"
#include "standin/elements/ChangeLog.h"
#include "standin/elements/ElementPorts.h"
#include "standin/elements/ModelDatabase.h"

namespace Elvo {

const VM::ClassInfo GeneralElem::classInfo{
    "Elvo::GeneralElem", VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E01"), {1, 0}, &Ledra::Object::classInfo};

std::uint32_t GetTypeCode(ElementType type)
{
    switch (type) {
    case ElementType::None: break;
    case ElementType::Wall: return VM::FourCC("WALL");
    case ElementType::Column: return VM::FourCC("COLU");
    case ElementType::Beam: return VM::FourCC("BEAM");
    case ElementType::Window: return VM::FourCC("WIND");
    case ElementType::Door: return VM::FourCC("DOOR");
    case ElementType::Lamp: return VM::FourCC("LIGH");
    case ElementType::Slab: return VM::FourCC("SLAB");
    case ElementType::Zone: return VM::FourCC("ROOM");
    case ElementType::Symb: return VM::FourCC("SYMB");
    case ElementType::SymbImage: return VM::FourCC("VSYM");
    case ElementType::CurtainWall: return VM::FourCC("CWAL");
    case ElementType::CurtainWallPart: return VM::FourCC("CWPT");
    }
    return 0;
}

VM::Box2 GeneralElem::GetPlanBox() const
{
    const VM::Box3 box = GetBox3D();
    return {box.xMin, box.yMin, box.xMax, box.yMax};
}

ElementDatabase* GeneralElem::GetDatabase() const
{
    return Standin::IsInProject(GetRef()) ? &Standin::ModelDatabase::Get() : nullptr;
}

ErrorCode GeneralElem::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Write(channel)) return error;
    return channel.WriteAll(State().layer, State().floorNumber, State().lockId, State().isProxy);
}

ErrorCode GeneralElem::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = Object::Read(channel)) return error;
    GeneralElemData& data = ChangeState();
    return channel.ReadAll(data.layer, data.floorNumber, data.lockId, data.isProxy);
}

bool ReferenceElemBase::IsProxyObject(const Ledra::CommonRefUntyped& object)
{
    const auto element = Standin::ElementOf(object);
    return element && element->IsProxy();
}

bool UtilityFunctions::IsProxyObjectSavingEnabled()
{
    // The stand-in has no linked files to fetch them from again.
    return true;
}

}  // namespace Elvo
