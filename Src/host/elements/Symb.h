#pragma once

#include "host/elements/GeneralElem.h"
#include "host/library/LibPart.h"
#include "host/library/Lumo.h"

#include <utility>

namespace BexelElem {

class Label;
class SymbDefault;

struct LumoBasedElemData {
    Librix::LibPartId libPartId;
    Lumo::ParameterBlock parameters;
    VM::UnID creatorTool;

    bool operator==(const LumoBasedElemData&) const = default;
};

/// An element whose shape comes from a library part and its parameters.
class LumoBasedElem : public Ledra::WithState<LumoBasedElemData, Elvo::GeneralElem> {
public:
    const Librix::LibPartId& GetLibPartId() const { return State().libPartId; }
    void SetLibPartId(Librix::LibPartId id) { ChangeState().libPartId = std::move(id); }

    /// The element's own block, never null. It follows every store.
    const Lumo::ParameterBlock* GetAddParPtr() const { return &State().parameters; }
    /// A copy to change and store.
    Lumo::ParameterBlock GetAddPar() const { return State().parameters; }
    /// No store regenerates the element.
    void SetStoredAddParHDL(Lumo::ParameterBlock block) { ChangeState().parameters = std::move(block); }
    /// For derived values. The element has one block, so these are read, copied and saved like any other.
    void SetRunTimeAddParHDL(Lumo::ParameterBlock block) { SetStoredAddParHDL(std::move(block)); }

    const VM::UnID& GetCreatorToolUnID() const { return State().creatorTool; }
    void SetCreatorToolUnID(const VM::UnID& id) { ChangeState().creatorTool = id; }

    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

struct LumoObjectData {
    VM::Coord2 position;
    double level = 0.0;
    double angle = 0.0;
    double sizeA = 0.0;
    double sizeB = 0.0;
    bool reflected = false;
    bool autoOnStoryVisibility = true;
    bool sizeFlag = false;

    bool operator==(const LumoObjectData&) const = default;
};

/// A free-standing library-part element. Its local x axis is mirrored first, then it is turned, then moved.
class LumoObject : public Ledra::WithState<LumoObjectData, LumoBasedElem> {
public:
    VM::Coord2 GetPosition() const { return State().position; }
    void SetPosition(VM::Coord2 position) { ChangeState().position = position; }

    /// The height above the home story.
    double GetLevel() const { return State().level; }
    void SetLevel(double level) { ChangeState().level = level; }

    double GetAngle() const { return State().angle; }
    void SetAngle(double radians) { ChangeState().angle = radians; }

    bool IsReflected() const { return State().reflected; }
    void SetReflected(bool reflected) { ChangeState().reflected = reflected; }

    bool IsAutoOnStoryVisibility() const { return State().autoOnStoryVisibility; }
    void SetAutoOnStoryVisibility(bool automatic) { ChangeState().autoOnStoryVisibility = automatic; }

    /// Whether the element keeps A and B sizes of its own, which must follow those of its parameters.
    bool HasSizeFlag() const { return State().sizeFlag; }
    void SetSizeFlag(bool flag) { ChangeState().sizeFlag = flag; }
    double GetSizeA() const { return State().sizeA; }
    void SetSizeA(double size) { ChangeState().sizeA = size; }
    double GetSizeB() const { return State().sizeB; }
    void SetSizeB(double size) { ChangeState().sizeB = size; }

    VM::Box3 GetBox3D() const override;
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

struct SymbData {
    double referenceZ = 0.0;
    bool extended = false;

    bool operator==(const SymbData&) const = default;
};

/// A library-part object: a plain one or, with the extended mark, one that a module looks after.
class Symb : public Ledra::WithState<SymbData, LumoObject> {
public:
    static const VM::ClassInfo classInfo;

    static constexpr Elvo::NeigKind neig = Elvo::NeigKind::Hotspot;
    static constexpr Elvo::NeigKind onNeig = Elvo::NeigKind::Line;
    static constexpr Elvo::NeigKind neig3D = Elvo::NeigKind::Hotspot3D;
    static constexpr Elvo::NeigKind onNeig3D = Elvo::NeigKind::Line3D;

    Symb() = default;
    /// The default's insertion point comes to lie on the anchor, at the default's level. An element of a
    /// module's tool is marked extended.
    Symb(const SymbDefault& settings, std::int16_t floorNumber, VM::Coord2 anchor,
         const VM::UnID& creatorTool);

    bool IsExtended() const { return State().extended; }
    void SetAsExtended(bool extended) { ChangeState().extended = extended; }

    /// A stored value only: setting it does not move the element.
    double GetReferenceZValue() const { return State().referenceZ; }
    void SetReferenceZValue(double z) { ChangeState().referenceZ = z; }

    /// The associative label, or null.
    Ledra::Ref<Label> GetLabel() const;

    Elvo::ElementType GetElemType() const override { return Elvo::ElementType::Symb; }
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

}  // namespace BexelElem
