#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"
#include "host/database/Object.h"
#include "host/elements/ElementType.h"

#include <cstdint>

namespace Elvo {

class ElementDatabase;

/// What the pointer can snap to, in the floor plan and in the 3D window.
enum class NeigKind { None, Hotspot, Line, Hotspot3D, Line3D };

/// An element's place in the order of its database. Later elements have higher ones; they have gaps.
using OwnIndex = std::uint64_t;

struct GeneralElemData {
    std::int16_t layer = 1;
    std::int16_t floorNumber = 0;
    std::int16_t lockId = 0;
    bool isProxy = false;

    bool operator==(const GeneralElemData&) const = default;
};

/// Anything that a user places in the model.
class GeneralElem : public Ledra::WithState<GeneralElemData> {
public:
    static const VM::ClassInfo classInfo;

    /// The lock id of an element that its user has locked.
    static constexpr std::int16_t LockedByUser = 1;

    virtual ElementType GetElemType() const = 0;
    /// The box around the body and the snap points as they are now, in project coordinates. An element
    /// without extent has an empty box, whose minima lie above its maxima.
    virtual VM::Box3 GetBox3D() const = 0;
    VM::Box2 GetPlanBox() const;
    /// Whether it counts only as a piece of another element.
    virtual bool IsSubElement() const { return false; }

    /// Null for a loose element and for a copy in a work space.
    ElementDatabase* GetDatabase() const;
    OwnIndex GetOwnIndex() const { return GetRef().GetId().value; }
    VM::Guid GetGuid() const { return GetRef().GetId().ToGuid(); }

    std::int16_t GetLayer() const { return State().layer; }
    void SetLayer(std::int16_t index) { ChangeState().layer = index; }

    /// The home story. Heights are kept relative to it, so changing it moves the element.
    std::int16_t GetFloorNumber() const { return State().floorNumber; }
    void SetFloorNumber(std::int16_t number) { ChangeState().floorNumber = number; }

    std::int16_t GetLockId() const { return State().lockId; }
    void SetLockId(std::int16_t id) { ChangeState().lockId = id; }

    bool IsProxy() const { return State().isProxy; }
    void SetProxy(bool isProxy) { ChangeState().isProxy = isProxy; }

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

namespace ReferenceElemBase {

/// Whether the object is, or belongs to, a read-only copy of an element of a linked module.
bool IsProxyObject(const Ledra::CommonRefUntyped& object);

}  // namespace ReferenceElemBase

namespace UtilityFunctions {

/// Whether the elements of linked modules are saved with the project.
bool IsProxyObjectSavingEnabled();

}  // namespace UtilityFunctions

}  // namespace Elvo
