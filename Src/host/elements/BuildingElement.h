#pragma once

#include "host/elements/GeneralElem.h"

namespace BexelElem {

enum class CurtainWallPartKind : std::int32_t { Panel, Segment, Frame, Junction, Accessory };

struct BuildingElementData {
    Elvo::ElementType type = Elvo::ElementType::Wall;
    /// In the element's own frame, with heights above its home story. An element that belongs to another has
    /// that one's frame.
    VM::Box3 extent;
    VM::Coord2 position;
    double angle = 0.0;
    bool reflected = false;
    /// Of an opening: whether a leaf or a pane fills it.
    bool filled = false;
    CurtainWallPartKind partKind = CurtainWallPartKind::Panel;

    bool operator==(const BuildingElementData&) const = default;
};

/// One of the host's own elements: a wall, slab, column, beam, lamp or zone.
class BuildingElement : public Ledra::WithState<BuildingElementData, Elvo::GeneralElem> {
public:
    static const VM::ClassInfo classInfo;

    const BuildingElementData& GetData() const { return State(); }
    void SetData(const BuildingElementData& data) { ChangeState() = data; }

    Elvo::ElementType GetElemType() const override { return State().type; }
    VM::Box3 GetBox3D() const override;
    bool IsSubElement() const override { return GetElemType() == Elvo::ElementType::CurtainWallPart; }

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

/// A door or a window. It belongs to its wall and cuts it.
class Opening : public BuildingElement {
public:
    static const VM::ClassInfo classInfo;
    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
};

/// A wall that has no body but those of its parts.
class CurtainWall : public BuildingElement {
public:
    static const VM::ClassInfo classInfo;

    /// Kind by kind, each kind in the wall's own order.
    Ledra::RefList<Elvo::GeneralElem> EnumerateCWParts() const;

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
};

}  // namespace BexelElem
