#pragma once

#include "host/core/ClassInfo.h"
#include "host/core/Frame.h"
#include "host/database/Mellon.h"

#include <memory>

namespace ObjectModel {

class ClassRegistration;

/// What lies inside the innermost frame of a port or an MEP object: its content, and no shared-work state.
class PersistentRoot : public Mellon::Object {
public:
    static const VM::ClassInfo& GetStaticClassInfo() { return Ledra::Object::classInfo; }

    ErrorCode Write(VM::OChannel& channel) const override { return WriteContent(channel); }
    ErrorCode Read(VM::IChannel& channel) override { return ReadContent(channel); }
    ErrorCode WriteSharedWorkState(VM::OChannel&) const override { return NoError; }
    ErrorCode ReadSharedWorkState(VM::IChannel&) override { return NoError; }

protected:
    virtual ErrorCode WriteContent(VM::OChannel& channel) const = 0;
    virtual ErrorCode ReadContent(VM::IChannel& channel) = 0;
};

/// Makes `Class` a stored class below `Base`: `class Bend : public Persistent<Bend, Fitting>`. Each of its
/// streams is one frame around that of `Base`. The class also needs a row in registry/ClassRegistration.cpp.
template <class Class, class Base>
class Persistent : public Base {
public:
    static constexpr VM::ClassVersion Version{1, 0};

    using BaseClass = Base;
    struct IsolatedState : Base::IsolatedState {};

    static const VM::ClassInfo& GetStaticClassInfo() { return *record; }
    const VM::ClassInfo& GetClassInfo() const override { return *record; }

    /// Null when the object is missing or of another class.
    template <class Reference>
    static auto CastFrom(const Reference& object)
    {
        return Ledra::DynamicCast<Class>(object);
    }

    Ledra::Ref<Class> Self() { return Ledra::RefTo(static_cast<Class&>(*this)); }
    Ledra::ConstRef<Class> Self() const { return Ledra::RefTo(static_cast<const Class&>(*this)); }

    std::unique_ptr<Ledra::Object> Clone() const override
    {
        return std::make_unique<Class>(static_cast<const Class&>(*this));
    }

    ErrorCode Write(VM::OChannel& channel) const override
    {
        const VM::OutputFrame frame(channel, *record);
        return Base::Write(channel);
    }

    ErrorCode Read(VM::IChannel& channel) override
    {
        const VM::InputFrame frame(channel, *record);
        if (frame.GetStatus() != NoError) return frame.GetStatus();
        return IsReadable(frame) ? Base::Read(channel) : ErrBadData;
    }

    std::unique_ptr<Ledra::Object::IsolatedState> CreateIsolatedState() const override
    {
        return std::make_unique<IsolatedState>();
    }

    ErrorCode WriteIsolatedState(VM::OChannel& channel) const override
    {
        const VM::OutputFrame frame(channel, *record);
        return Base::WriteIsolatedState(channel);
    }

    /// A state of another version is skipped.
    ErrorCode ReadIsolatedState(VM::IChannel& channel) override
    {
        const VM::InputFrame frame(channel, *record);
        return IsReadable(frame) ? Base::ReadIsolatedState(channel) : frame.GetStatus();
    }

    ErrorCode WriteSharedWorkState(VM::OChannel& channel) const override
    {
        const VM::OutputFrame frame(channel, *record);
        return Base::WriteSharedWorkState(channel);
    }

    /// A state of another version is skipped.
    ErrorCode ReadSharedWorkState(VM::IChannel& channel) override
    {
        const VM::InputFrame frame(channel, *record);
        return IsReadable(frame) ? Base::ReadSharedWorkState(channel) : frame.GetStatus();
    }

private:
    friend class ClassRegistration;

    static bool IsReadable(const VM::InputFrame& frame)
    {
        return frame.GetStatus() == NoError && frame.GetMainVersion() == Version.main;
    }

    static inline const VM::ClassInfo* record = nullptr;
};

}  // namespace ObjectModel
