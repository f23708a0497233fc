#include "host/elements/Symb.h"

#include "host/core/Frame.h"
#include "host/library/SymbDefault.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/SymbolShape.h"
#include "standin/elements/parameters/ParameterStream.h"
#include "standin/library/PartLibrary.h"
#include "standin/solids/Boxes.h"

namespace BexelElem {

const VM::ClassInfo Symb::classInfo{"BexelElem::Symb",
                                    VM::Guid("5E1C7A40-3B52-4D8E-9A11-6C0F2D7B8E02"),
                                    {1, 0},
                                    &GeneralElem::classInfo,
                                    &VM::NewInstance<Symb>};

ErrorCode LumoBasedElem::Write(VM::OChannel& channel) const
{
    if (const ErrorCode error = GeneralElem::Write(channel)) return error;
    const auto& [part, parameters, tool] = State();
    const VM::UnID& partId = part.GetUnId();
    if (const ErrorCode error =
            channel.WriteAll(partId.main, partId.revision, part.GetName(), tool.main, tool.revision))
        return error;
    return Standin::WriteParameters(channel, parameters);
}

ErrorCode LumoBasedElem::Read(VM::IChannel& channel)
{
    if (const ErrorCode error = GeneralElem::Read(channel)) return error;
    auto& [part, parameters, tool] = ChangeState();
    VM::UnID partId;
    VM::UniString partName;
    if (const ErrorCode error =
            channel.ReadAll(partId.main, partId.revision, partName, tool.main, tool.revision))
        return error;
    part = {partId, partName};
    if (const Standin::Part* loaded = Standin::FindPart(part)) parameters = loaded->GetDefaultParameters();
    return Standin::ReadParameters(channel, parameters);
}

VM::Box3 LumoObject::GetBox3D() const
{
    const Standin::Part* part = Standin::FindPart(GetLibPartId());
    return part ? part->GetBox(*GetAddParPtr(), Standin::PlacementOf(*this)) : Standin::EmptyBox;
}

ErrorCode LumoObject::Write(VM::OChannel& channel) const
{
    if (const ErrorCode error = LumoBasedElem::Write(channel)) return error;
    const LumoObjectData& data = State();
    return channel.WriteAll(data.position.x, data.position.y, data.level, data.angle, data.sizeA, data.sizeB,
                            data.reflected, data.autoOnStoryVisibility, data.sizeFlag);
}

ErrorCode LumoObject::Read(VM::IChannel& channel)
{
    if (const ErrorCode error = LumoBasedElem::Read(channel)) return error;
    LumoObjectData& data = ChangeState();
    return channel.ReadAll(data.position.x, data.position.y, data.level, data.angle, data.sizeA, data.sizeB,
                           data.reflected, data.autoOnStoryVisibility, data.sizeFlag);
}

Symb::Symb(const SymbDefault& settings, std::int16_t floorNumber, VM::Coord2 anchor,
           const VM::UnID& creatorTool)
{
    SetLibPartId(settings.GetLibPartId());
    SetStoredAddParHDL(settings.GetAddPar());
    SetCreatorToolUnID(creatorTool);
    SetAsExtended(creatorTool != Standin::PartLibrary::Get().GetPlainObjectSubtype().GetId());
    SetLayer(settings.GetLayer());
    SetAutoOnStoryVisibility(settings.IsAutoOnStoryVisibility());

    SetFloorNumber(floorNumber);
    SetPosition({anchor.x - settings.GetOffset().x, anchor.y - settings.GetOffset().y});
    SetLevel(settings.GetLevel());
    SetAngle(settings.GetAngle());
    SetReflected(settings.IsReflected());
    SetReferenceZValue(Standin::PlacementOf(*this).location.z);
}

ErrorCode Symb::Write(VM::OChannel& channel) const
{
    const VM::OutputFrame frame(channel, classInfo);
    if (const ErrorCode error = LumoObject::Write(channel)) return error;
    return channel.WriteAll(State().referenceZ, State().extended);
}

ErrorCode Symb::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (const ErrorCode error = LumoObject::Read(channel)) return error;
    SymbData& data = ChangeState();
    return channel.ReadAll(data.referenceZ, data.extended);
}

void SymbDefault::SetFromElement(const Symb& element)
{
    SetLibPartId(element.GetLibPartId());
    SetAddPar(element.GetAddPar());
    SetCreatorToolUnID(element.GetCreatorToolUnID());
    SetLayer(element.GetLayer());
    SetLevel(element.GetLevel());
    SetAngle(element.GetAngle());
    SetReflected(element.IsReflected());
    SetOffset({});
}

}  // namespace BexelElem
