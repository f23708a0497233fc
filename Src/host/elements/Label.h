#pragma once

#include "host/elements/GeneralElem.h"

namespace BexelElem {

struct LabelData {
    VM::Coord2 pointer;
    bool needsRecalc = false;

    bool operator==(const LabelData&) const = default;
};

/// A note that points at an element. The element owns it, so it is cloned and deleted with the element.
class Label : public Ledra::WithState<LabelData> {
public:
    static const VM::ClassInfo classInfo;

    /// Gives the element a label, in place of any that it has.
    static Ledra::Ref<Label> CreateAssociativeLabel(const Ledra::ConstRef<Elvo::GeneralElem>& element,
                                                    VM::Coord2 pointer);
    static void DeleteAssociativeLabel(const Ledra::ConstRef<Elvo::GeneralElem>& element);

    VM::Coord2 GetPointerCoords() const { return State().pointer; }
    void DisplacePointerCoords(VM::Coord2 by);

    bool IsMarkedForRecalc() const { return State().needsRecalc; }
    void MarkForRecalc() { ChangeState().needsRecalc = true; }

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;
};

}  // namespace BexelElem
