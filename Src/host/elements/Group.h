#pragma once

#include "host/elements/GeneralElem.h"

namespace BexelElem {

/// Elements that the user handles as one. A new group joins the project through `Elvo::Project::AddObject`.
class Group : public Ledra::Object {
public:
    static const VM::ClassInfo classInfo;

    static bool IsGrouped(const Ledra::ConstRef<Elvo::GeneralElem>& element);
    /// Null for an element in no group.
    static Ledra::Ref<Group> GetGroupOf(const Ledra::ConstRef<Elvo::GeneralElem>& element);

    /// The element leaves the group that it was in.
    static ErrorCode AddElementToGroup(const Ledra::ConstRef<Group>& group,
                                       const Ledra::ConstRef<Elvo::GeneralElem>& element);
    static void RemoveElementFromGroup(const Ledra::ConstRef<Elvo::GeneralElem>& element);

    Ledra::RefList<Elvo::GeneralElem> GetElements() const;

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
};

}  // namespace BexelElem
