#pragma once

#include "geometry/events/TNotifier.h"
#include "utility/References.h"
#include "utility/sets/IProgressObserver.h"
#include "utility/sets/OrderedSet.h"
#include "utility/sets/SelectRule.h"

#include <vector>

namespace Elvo {
class ElementDatabase;
}

namespace Utility {

/// MEP objects gathered for a pass, in insertion order. A member whose object is deleted stays in the set
/// and reads as missing. A copy takes the members and the rules, but not the progress observers.
template <typename Reference>
class ObjectSetBase : public Kelvra::TNotifier<IProgressObserver> {
public:
    ObjectSetBase() = default;
    ObjectSetBase(const ObjectSetBase& other);
    ObjectSetBase& operator=(const ObjectSetBase& other);

    void AddRule(SelectRule rule);

    /// Ignores a missing object, and one that a rule refuses.
    void Add(const Reference& object);

    template <typename Range>
    void AddAll(const Range& objects)
    {
        for (const auto& object : objects) Add(object);
    }

    /// Takes every member of the other set without asking the rules.
    void Unite(const ObjectSetBase& other);
    void Subtract(const ObjectSetBase& other);
    void Clear() { members.Clear(); }

    /// Adds the MEP elements of a database, by default the model's.
    void AddElementsOfDatabase(const Elvo::ElementDatabase* database = nullptr);
    void AddSelectedElements();

    /// Makes the members the host's selection.
    void SelectElements() const;
    void AddElementsToSelection() const;

    bool Contains(const Reference& object) const { return members.Contains(object); }
    bool IsEmpty() const { return members.IsEmpty(); }
    std::size_t GetSize() const { return members.GetSize(); }
    const std::vector<Reference>& GetMembers() const { return members.GetMembers(); }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

    /// One pass with progress. It never stops early; true when the operation succeeded for every member.
    template <typename Operation>
    bool ApplyEach(Operation&& operation) const
    {
        bool succeeded = true;
        AnnounceBegin(GetSize());
        for (const Reference& member : members) {
            if (!operation(member)) succeeded = false;
            AnnounceStep();
        }
        return succeeded;
    }

private:
    /// With progress; an element that is not a MEP element adds nothing.
    template <typename Elements>
    void AddObjectsOf(const Elements& elements);
    void AnnounceBegin(std::size_t steps) const;
    void AnnounceStep() const;
    void Select(bool replaceSelection) const;

    OrderedSet<Reference> members;
    std::vector<SelectRule> rules;
};

extern template class ObjectSetBase<MEPObjectRef>;
extern template class ObjectSetBase<ConstMEPObjectRef>;

}  // namespace Utility
