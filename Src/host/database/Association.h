#pragma once

#include "host/core/Guid.h"
#include "host/database/Object.h"

#include <cstddef>
#include <cstdint>

namespace Ledra {

/// Whether the host writes the links into the project file; otherwise the objects' own streams do.
enum class Persistency { Transient = 0, Persistent = 1 };
/// An owned object is deleted, cloned and copied with its owner, and joins its owner's id space.
enum class Ownership { None = 0, LeftOwnsRight = 1 };
enum class Side : std::uint8_t { Left, Right };

struct AssociationProperties {
    Persistency persistency = Persistency::Transient;
    Ownership ownership = Ownership::None;
};

/// A kind of link between objects. An association is a program-wide constant; the objects hold the links,
/// and a change costs in proportion to the links of its two ends.
class Association {
public:
    Association(const Association&) = delete;
    Association& operator=(const Association&) = delete;

    static const Association* Find(const VM::Guid& id);
    /// Tells the live associations apart in less room than an address, for the links that objects hold.
    std::uint16_t GetNumber() const { return number; }

    const VM::Guid& GetId() const { return id; }
    bool IsOwning() const { return properties.ownership == Ownership::LeftOwnsRight; }
    bool IsPersistent() const { return properties.persistency == Persistency::Persistent; }
    /// Whether a left object can have many right ones.
    bool IsOrdered() const { return ordered; }
    bool Accepts(Side side, const Object& object) const
    {
        return (side == Side::Left ? acceptsLeft : acceptsRight)(object);
    }

    /// ErrParam, and no change, when the pair is not linked this way round.
    ErrorCode Disconnect(const CommonRefUntyped& left, const CommonRefUntyped& right) const;
    bool IsConnected(const CommonRefUntyped& left, const CommonRefUntyped& right) const;
    /// Whether the object stands on the left side of a link.
    bool IsConnectedOnLeft(const CommonRefUntyped& object) const;
    /// Whether the object stands on the right side of a link.
    bool IsConnectedOnRight(const CommonRefUntyped& object) const;
    std::size_t GetConnectionCount(const CommonRefUntyped& left) const;
    /// The partner at this position of an object that stands on the given side, or null.
    std::shared_ptr<Record> GetPartner(const CommonRefUntyped& object, Side side,
                                       std::size_t index = 0) const;

protected:
    using ClassTest = bool (*)(const Object&);

    template <class T>
    static bool IsA(const Object& object)
    {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    Association(const VM::Guid& id, AssociationProperties properties, bool ordered, ClassTest acceptsLeft,
                ClassTest acceptsRight);
    ~Association();

    ErrorCode Link(const CommonRefUntyped& left, const CommonRefUntyped& right,
                   const CommonRefUntyped& before) const;
    int GetPosition(const CommonRefUntyped& right) const;

private:
    VM::Guid id;
    AssociationProperties properties;
    bool ordered;
    ClassTest acceptsLeft;
    ClassTest acceptsRight;
    std::uint16_t number = 0;
};

/// One to one. An object is occupied when it is linked on either side.
template <class Left, class Right>
class Association11 : public Association {
public:
    explicit Association11(const VM::Guid& id, AssociationProperties properties = {})
        : Association(id, properties, /*ordered=*/false, &IsA<Left>, &IsA<Right>)
    {
    }

    /// ErrParam, and no change, when an end is missing or occupied.
    ErrorCode Connect(const ConstRef<Left>& left, const ConstRef<Right>& right) const
    {
        return Link(left, right, {});
    }

    Ref<Left> GetLeftRef(const CommonRefUntyped& right) const
    {
        return Ref<Left>(GetPartner(right, Side::Right));
    }
    Ref<Right> GetRightRef(const CommonRefUntyped& left) const
    {
        return Ref<Right>(GetPartner(left, Side::Left));
    }
};

/// One to many, in a kept order.
template <class Left, class Right>
class OrderedAssociation1N : public Association {
public:
    explicit OrderedAssociation1N(const VM::Guid& id, AssociationProperties properties = {})
        : Association(id, properties, /*ordered=*/true, &IsA<Left>, &IsA<Right>)
    {
    }

    /// Appends, unless `before` is given. ErrParam, and no change, when an end is missing or `right` is
    /// taken.
    ErrorCode Connect(const ConstRef<Left>& left, const ConstRef<Right>& right,
                      const ConstRef<Right>& before = nullptr) const
    {
        return Link(left, right, before);
    }

    Ref<Left> GetLeftRef(const CommonRefUntyped& right) const
    {
        return Ref<Left>(GetPartner(right, Side::Right));
    }
    /// Null beyond the end.
    Ref<Right> GetAt(const CommonRefUntyped& left, std::size_t index) const
    {
        return Ref<Right>(GetPartner(left, Side::Left, index));
    }
    Ref<Right> GetFirst(const CommonRefUntyped& left) const { return GetAt(left, 0); }
    /// Null after the last, and for an object that is in no list.
    Ref<Right> GetNext(const CommonRefUntyped& right) const
    {
        return GetAt(GetLeftRef(right), static_cast<std::size_t>(GetIndex(right) + 1));
    }
    /// The place in its list, from 0; -1 when it is in none.
    int GetIndex(const CommonRefUntyped& right) const { return GetPosition(right); }

    RefList<Right> GetAll(const CommonRefUntyped& left) const
    {
        RefList<Right> all(GetConnectionCount(left));
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = GetAt(left, i);
        return all;
    }
};

}  // namespace Ledra
