#pragma once

#include "host/core/Guid.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace VM {

class ClassInfo;

/// The root of the classes that the host can make from a GUID and store.
class Object {
public:
    virtual ~Object() = default;

    virtual const ClassInfo& GetClassInfo() const = 0;
    virtual ErrorCode Write(OChannel& channel) const = 0;
    virtual ErrorCode Read(IChannel& channel) = 0;
};

struct ClassVersion {
    std::uint16_t main = 1;
    std::uint16_t sub = 0;
};

enum class ClassProperty { None, SharedWork };

/// What the host knows of a class. A record is registered under its GUID for as long as it lives.
class ClassInfo {
public:
    using Factory = std::unique_ptr<Object> (*)();

    /// The name must outlive the record. The parent may be constructed later.
    ClassInfo(std::string_view name, const Guid& id, ClassVersion version, const ClassInfo* parent = nullptr,
              Factory factory = nullptr, ClassProperty property = ClassProperty::None);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;
    ~ClassInfo();

    static const ClassInfo* Find(const Guid& id);

    std::string_view GetName() const { return name; }
    const Guid& GetId() const { return id; }
    ClassVersion GetVersion() const { return version; }
    const ClassInfo* GetParent() const { return parent; }
    ClassProperty GetProperty() const { return property; }
    /// True for the class itself and for each of its ancestors.
    bool IsCompatibleWith(const ClassInfo& base) const;
    /// Null for a class without a factory.
    std::unique_ptr<Object> NewInstance() const;

    bool operator==(const ClassInfo& other) const { return this == &other; }

private:
    std::string_view name;
    Guid id;
    ClassVersion version;
    const ClassInfo* parent;
    Factory factory;
    ClassProperty property;
};

/// The factory of a default-constructible class.
template <class T>
std::unique_ptr<Object> NewInstance()
{
    return std::make_unique<T>();
}

/// A new object of the class with this GUID, or null.
std::unique_ptr<Object> New(const Guid& classId);

}  // namespace VM
