#pragma once

#include "host/elements/GeneralElem.h"

#include <optional>
#include <utility>

/// A straight piece of an element that the pointer can snap to.
struct NeigSector {
    VM::Coord3 start;
    VM::Coord3 end;
};

/// A snap record: a hotspot of an element, or a point on one of its lines. In the floor plan the point and
/// the sector have z = 0.
class NeigData {
public:
    /// A record that snapped to nothing.
    NeigData() = default;
    /// The point and the sector are the true ones, with their elevations.
    NeigData(Ledra::Ref<Elvo::GeneralElem> element, Elvo::NeigKind kind, std::int32_t index, VM::Coord3 point,
             std::optional<NeigSector> sector = std::nullopt);

    /// Whether the record names an element that still exists.
    bool IsValid() const;
    bool IsOnNeig() const { return kind == Elvo::NeigKind::Line || kind == Elvo::NeigKind::Line3D; }

    const Ledra::Ref<Elvo::GeneralElem>& GetElem() const { return element; }
    Elvo::NeigKind GetInType() const { return kind; }
    /// The number of the hotspot or line within its element, from 1.
    std::int32_t GetInIndex() const { return index; }

    std::optional<VM::Coord3> GetPoint() const;
    /// Only a record on a line has one.
    std::optional<NeigSector> GetSector() const;
    /// The absolute elevation of the hotspot, or of the line above the plan point.
    double GetNeigZ(VM::Coord2 planPoint) const;

private:
    VM::Coord3 AsSeen(VM::Coord3 truePoint) const;

    Ledra::Ref<Elvo::GeneralElem> element;
    Elvo::NeigKind kind = Elvo::NeigKind::None;
    std::int32_t index = 0;
    VM::Coord3 point;
    std::optional<NeigSector> sector;
};

/// The element types and snap kinds that a snap search offers.
class NeigStore {
public:
    void Empty() { entries.clear(); }
    /// Admits every kind of the type.
    void SetElemNeig(Elvo::ElementType type);
    void SetElemNeig(Elvo::ElementType type, Elvo::NeigKind kind) { entries.emplace_back(type, kind); }

    bool Admits(Elvo::ElementType type, Elvo::NeigKind kind) const;

private:
    VM::Array<std::pair<Elvo::ElementType, Elvo::NeigKind>> entries;
};
