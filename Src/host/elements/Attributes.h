#pragma once

#include "host/core/Containers.h"
#include "host/database/Object.h"

#include <cstdint>
#include <utility>

namespace BexelAttr {

enum class AttributeType : std::int32_t { Layer = 2, MarkupStyle = 14, MEPSystem = 15 };

constexpr AttributeType idLayer = AttributeType::Layer;
constexpr AttributeType idMarkupStyle = AttributeType::MarkupStyle;
constexpr AttributeType idMEPSystem = AttributeType::MEPSystem;

struct AttributeData {
    VM::UniString name;
    std::int16_t index = 0;
    std::uint16_t flags = 0;

    bool operator==(const AttributeData&) const = default;
};

/// A named record of the project that elements refer to by its index, counted from 1 within its type.
class Attribute : public Ledra::WithState<AttributeData> {
public:
    static const VM::ClassInfo classInfo;

    /// Flags an attribute that was made in a shared project and has not been sent to the others.
    static constexpr std::uint16_t Unshared = 0x80;

    virtual AttributeType GetType() const = 0;

    const VM::UniString& GetName() const { return State().name; }
    void SetName(VM::UniString name) { ChangeState().name = std::move(name); }

    /// 0 until the attribute is added to a set.
    std::int16_t GetIndex() const { return State().index; }
    void SetIndex(std::int16_t index) { ChangeState().index = index; }

    std::uint16_t GetFlags() const { return State().flags; }
    void SetFlags(std::uint16_t flags) { ChangeState().flags = flags; }
    bool HasFlag(std::uint16_t flag) const { return (GetFlags() & flag) != 0; }
    void SetFlag(std::uint16_t flag, bool on) { SetFlags(on ? GetFlags() | flag : GetFlags() & ~flag); }

    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

class Layer : public Attribute {
public:
    static const VM::ClassInfo classInfo;

    static constexpr std::uint16_t Hidden = 1;
    /// The layer's elements are not to be edited.
    static constexpr std::uint16_t Protected = 2;
    /// The layer's elements are locked, as if another user held them.
    static constexpr std::uint16_t Locked = 4;

    AttributeType GetType() const override { return idLayer; }
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
};

struct MEPSystemData {
    std::uint16_t domainMask = 0;
    std::int32_t material = 0;

    bool operator==(const MEPSystemData&) const = default;
};

/// What a network carries: supply air, cold water, power.
class MEPSystem : public Ledra::WithState<MEPSystemData, Attribute> {
public:
    static const VM::ClassInfo classInfo;

    static constexpr std::uint16_t ForDucts = 1;
    static constexpr std::uint16_t ForPipes = 2;
    static constexpr std::uint16_t ForCableCarriers = 4;

    /// The domains in which the system may be used.
    std::uint16_t GetDomainMask() const { return State().domainMask; }
    void SetDomainMask(std::uint16_t mask) { ChangeState().domainMask = mask; }

    /// The index of the surface material; the host asks a module for the highest that an element uses.
    std::int32_t GetMaterial() const { return State().material; }
    void SetMaterial(std::int32_t index) { ChangeState().material = index; }

    AttributeType GetType() const override { return idMEPSystem; }
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

struct MarkupStyleData {
    std::int16_t paintedPen = 1;
    std::int16_t ownedPen = 1;

    bool operator==(const MarkupStyleData&) const = default;
};

/// How the elements of a mark-up entry are drawn.
class MarkupStyle : public Ledra::WithState<MarkupStyleData, Attribute> {
public:
    static const VM::ClassInfo classInfo;

    std::int16_t GetPaintedPen() const { return State().paintedPen; }
    void SetPaintedPen(std::int16_t pen) { ChangeState().paintedPen = pen; }
    std::int16_t GetOwnedPen() const { return State().ownedPen; }
    void SetOwnedPen(std::int16_t pen) { ChangeState().ownedPen = pen; }

    AttributeType GetType() const override { return idMarkupStyle; }
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

}  // namespace BexelAttr
