#pragma once

#include "host/core/ClassInfo.h"
#include "host/database/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Ledra {

/// A user of a shared project. Whoever works alone is user 0.
using UserId = std::uint16_t;
constexpr UserId LocalUser = 0;

/// An object of the host's database. It is loose, in a work space or in the project, and in each of these
/// it lives until it is deleted, whatever references remain.
class Object : public VM::Object {
public:
    static const VM::ClassInfo classInfo;

    /// The object's content without its links: what undo keeps, and what a delta compares.
    class IsolatedState {
    public:
        virtual ~IsolatedState() = default;
        /// The other state belongs to an object of the same class.
        virtual bool HasSameContent(const IsolatedState& other) const { return owner == other.owner; }

    private:
        friend class Object;
        UserId owner = 0;
    };

    Object() = default;
    /// The copy is no database object until it is adopted.
    Object(const Object& other) : VM::Object(other), owner(other.owner) {}
    Object& operator=(const Object&) = delete;

    /// Objects lie with their records in the database's pool.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;

    const VM::ClassInfo& GetClassInfo() const override { return classInfo; }
    /// A copy of this object alone. By default the class's factory makes it, and it takes over the state.
    virtual std::unique_ptr<Object> Clone() const;

    /// Null until the object is adopted, hence in a constructor. RefTo gives a typed reference.
    Ref<Object> GetRef();
    ConstRef<Object> GetRef() const;

    UserId GetOwnerUser() const { return owner; }
    void SetOwnerUser(UserId user);

    /// The base data: id and owner user. While a project loads, reading puts the object into it.
    ErrorCode Write(VM::OChannel& channel) const override;
    ErrorCode Read(VM::IChannel& channel) override;

    virtual std::unique_ptr<IsolatedState> CreateIsolatedState() const;
    virtual void StoreIsolatedState(IsolatedState& state) const;
    virtual void RestoreIsolatedState(const IsolatedState& state);
    virtual ErrorCode WriteIsolatedState(VM::OChannel& channel) const;
    virtual ErrorCode ReadIsolatedState(VM::IChannel& channel);

protected:
    /// To be called before each change of content. It is cheap to repeat.
    void WillChange();

private:
    friend struct Record;
    Record* record = nullptr;
    UserId owner = LocalUser;
};

/// Gives a class journalled content: undo, cloning and deltas follow from copying and comparing Data.
/// Each level of a hierarchy can have its own.
template <class Data, class Base = Object>
class WithState : public Base {
public:
    using Base::Base;

    struct IsolatedState : Base::IsolatedState {
        Data data;

        bool HasSameContent(const Object::IsolatedState& other) const override
        {
            return Base::IsolatedState::HasSameContent(other) &&
                   data == static_cast<const IsolatedState&>(other).data;
        }
    };

    std::unique_ptr<Object::IsolatedState> CreateIsolatedState() const override
    {
        return std::make_unique<IsolatedState>();
    }

    void StoreIsolatedState(Object::IsolatedState& state) const override
    {
        Base::StoreIsolatedState(state);
        static_cast<IsolatedState&>(state).data = data;
    }

    void RestoreIsolatedState(const Object::IsolatedState& state) override
    {
        Base::RestoreIsolatedState(state);
        data = static_cast<const IsolatedState&>(state).data;
    }

protected:
    const Data& State() const { return data; }
    /// The result must not be kept beyond the change.
    Data& ChangeState()
    {
        this->WillChange();
        return data;
    }

private:
    Data data{};
};

/// Makes a loose database object of what a factory made; null when that is null or no Ledra::Object.
Ref<Object> Adopt(std::unique_ptr<VM::Object> object);

template <class T>
Ref<T> Adopt(std::unique_ptr<T> object)
{
    return Ref<T>(Adopt(std::unique_ptr<VM::Object>(std::move(object))).GetRecord());
}

/// A new loose object.
template <class T, class... Arguments>
Ref<T> New(Arguments&&... arguments)
{
    return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
}

template <class T>
Ref<T> RefTo(T& object)
{
    return Ref<T>(static_cast<Object&>(object).GetRef().GetRecord());
}

template <class T>
ConstRef<T> RefTo(const T& object)
{
    return ConstRef<T>(static_cast<const Object&>(object).GetRef().GetRecord());
}

/// Deletes the object, what it owns, and all their links. A missing object is passed over.
void Delete(const CommonRefUntyped& object);

/// Loose copies of the object and what it owns, joined by the ownership links alone; null when missing.
Ref<Object> CloneWithOwned(const CommonRefUntyped& object);

template <class T>
Ref<T> Clone(const ConstRef<T>& object)
{
    return Ref<T>(CloneWithOwned(object).GetRecord());
}

/// Everything the object owns, directly or not, owners before what they own.
RefList<Object> GetOwnedObjects(const CommonRefUntyped& object);
/// Null for an object that nothing owns.
Ref<Object> GetOwnerObject(const CommonRefUntyped& object);

}  // namespace Ledra
