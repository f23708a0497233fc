#pragma once

#include "host/core/Errors.h"
#include "host/database/Id.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace VM {
class ClassInfo;
}

namespace Ledra {

class IdSpace;
class Object;
struct Record;

/// A reference to a database object. It never dangles: once the object is deleted it reads as missing,
/// and it leads to the object again when undo revives it. References compare by object, not by id.
class CommonRefUntyped {
public:
    CommonRefUntyped() = default;
    explicit CommonRefUntyped(std::shared_ptr<Record> record) : record(std::move(record)) {}

    /// True when it never named an object; a reference to a deleted object is not null.
    bool IsNull() const { return record == nullptr; }
    bool ObjectExists() const { return GetObject() != nullptr; }
    explicit operator bool() const { return ObjectExists(); }
    /// Whether the object is in memory, which says nothing about the project.
    bool IsInternal() const { return ObjectExists(); }
    bool WasInternal() const { return !IsNull(); }
    /// Null for a null reference.
    const VM::ClassInfo* GetClassInfo() const;

    bool HasId() const { return !GetId().IsNull(); }
    /// Null for a loose object.
    Id GetId() const;
    /// Null for a loose or deleted object.
    IdSpace* GetIdSpace() const;
    /// Moves the object and what it owns into the space, under new ids. What is there already stays as it is.
    void GenerateId(IdSpace& space) const;

    ErrorCode WriteRef(VM::OChannel& channel) const;

    /// Counts up as objects are made, so that orders and hashes repeat from run to run; 0 when null.
    std::uint64_t GetCreationNumber() const;
    bool operator==(const CommonRefUntyped& other) const { return record == other.record; }
    std::strong_ordering operator<=>(const CommonRefUntyped& other) const
    {
        return GetCreationNumber() <=> other.GetCreationNumber();
    }

    /// The host's own bookkeeping, opaque to the module.
    const std::shared_ptr<Record>& GetRecord() const { return record; }

protected:
    Object* GetObject() const;
    /// Throws VM::InternalErrorException when the object is missing.
    Object& RequireObject() const;
    Object* RequestModification() const;
    ErrorCode ReadUntyped(VM::IChannel& channel);

private:
    std::shared_ptr<Record> record;
};

/// A reference for reading. `->` and `*` throw VM::InternalErrorException when the object is missing.
template <class T>
class ConstRef : public CommonRefUntyped {
public:
    ConstRef() = default;
    ConstRef(std::nullptr_t) {}
    explicit ConstRef(std::shared_ptr<Record> record) : CommonRefUntyped(std::move(record)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> ConstRef(const ConstRef<U>& other) : CommonRefUntyped(other) {}

    /// Null when the object is missing.
    const T* Get() const { return static_cast<const T*>(GetObject()); }
    const T& operator*() const { return static_cast<const T&>(RequireObject()); }
    const T* operator->() const { return &**this; }
    /// A modification request for derived data; null when the object is missing.
    T* ModifyLogicalConst() const { return static_cast<T*>(RequestModification()); }

    /// Reads a reference into the project. While a project loads, it may name an object that is still to
    /// come: that reads as missing, but can be connected. An object of another class is bad data.
    ErrorCode ReadRef(VM::IChannel& channel)
    {
        const ErrorCode error = ReadUntyped(channel);
        if (!ObjectExists() || dynamic_cast<const T*>(GetObject())) return error;
        *this = nullptr;
        return ErrBadData;
    }
};

/// A reference for changing. Objects journal their own changes, so `->` is all that a caller needs.
template <class T>
class Ref : public ConstRef<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<Record> record) : ConstRef<T>(std::move(record)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ConstRef<T>(other.GetRecord()) {}

    T* Get() const { return static_cast<T*>(this->GetObject()); }
    T& operator*() const { return static_cast<T&>(this->RequireObject()); }
    T* operator->() const { return &**this; }
    /// A modification request, which alone is no change; null when the object is missing.
    T* Modify() const { return static_cast<T*>(this->RequestModification()); }
};

template <class T>
using RefList = std::vector<Ref<T>>;
template <class T>
using ConstRefList = std::vector<ConstRef<T>>;

template <class T>
Ref<T> ConstCast(const ConstRef<T>& ref)
{
    return Ref<T>(ref.GetRecord());
}

/// Whether the object exists and is a T.
template <class T, class U>
bool Is(const ConstRef<U>& ref)
{
    return dynamic_cast<const T*>(ref.Get()) != nullptr;
}

/// The same reference as a T; null when the object is missing or of another class.
template <class T, class U>
ConstRef<T> DynamicCast(const ConstRef<U>& ref)
{
    return Is<T>(ref) ? ConstRef<T>(ref.GetRecord()) : nullptr;
}

template <class T, class U>
Ref<T> DynamicCast(const Ref<U>& ref)
{
    return Is<T>(ref) ? Ref<T>(ref.GetRecord()) : nullptr;
}

}  // namespace Ledra

template <class T>
struct std::hash<Ledra::ConstRef<T>> {
    std::size_t operator()(const Ledra::ConstRef<T>& ref) const noexcept { return ref.GetCreationNumber(); }
};

template <class T>
struct std::hash<Ledra::Ref<T>> : std::hash<Ledra::ConstRef<T>> {
};
