#pragma once

#include "host/elements/GeneralElem.h"

#include <optional>

namespace Elvo {

/// A story of the project.
struct Floor {
    std::int16_t number = 0;
    double level = 0.0;
    VM::UniString name;

    /// The home story of a project element. Loose elements and copies in a work space have none.
    static std::optional<Floor> GetAssociatedFloor(const Ledra::ConstRef<GeneralElem>& element);

    double GetLevel() const { return level; }
    /// The project elements that have their home here, in database order.
    Ledra::RefList<GeneralElem> GetElements() const;

    bool operator==(const Floor&) const = default;
};

/// The stories of the project.
class FloorStructure : public Ledra::WithState<VM::Array<Floor>> {
public:
    static const VM::ClassInfo classInfo;

    /// Renewed by every change, undo included. It is never 0 and never repeats.
    using Stamp = std::uint64_t;

    /// Lowest first, numbered without gaps.
    const VM::Array<Floor>& GetFloors() const { return State(); }
    /// Elements keep their story numbers and their heights above their stories.
    void SetFloors(VM::Array<Floor> floors);

    std::optional<Floor> GetFloorRefFromNumber(std::int16_t number) const;
    /// The level of the story with this number, or of the nearest one.
    double GetLevel(std::int16_t number) const;
    Stamp GetStamp() const { return stamp; }

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    void RestoreIsolatedState(const Ledra::Object::IsolatedState& state) override;
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;

private:
    static Stamp NewStamp();

    Stamp stamp = NewStamp();
};

}  // namespace Elvo
