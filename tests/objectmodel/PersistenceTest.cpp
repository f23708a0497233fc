#include "host/elements/Symb.h"
#include "objectmodel/ExtendedDataWrapper.h"
#include "objectmodel/segments/RigidSegment.h"
#include "tests/support/Elements.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using namespace ObjectModel;
using namespace Testing;
using Topology::ConstPortRef;
using VM::Bytes;

constexpr VM::Guid DuctSegmentClass("{7F4A608E-C585-4ef6-A084-7EFEAEE3D9E6}");
constexpr VM::Guid DuctConnectorClass("{FF33DEDC-C02A-490a-BDC6-C71DCB4DA28C}");
constexpr VM::Guid BendClass("{1F0D2599-4185-44f9-B68F-E4802BA0821B}");

/// Duct rigid segment, rigid segment, segment and MEP object.
const std::vector<std::uint16_t> SegmentFrames{1, 1, 1, 1};

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Written(const std::function<void(VM::OChannel&)>& write)
{
    VM::OMemChannel channel;
    write(channel);
    return channel.GetData();
}

template <class... T>
Bytes Values(const T&... values)
{
    return Written([&](VM::OChannel& channel) { channel.WriteAll(values...); });
}

/// Frames of these main versions, the outermost first, around the content.
Bytes Framed(const std::vector<std::uint16_t>& versions, Bytes content)
{
    for (auto version = versions.rbegin(); version != versions.rend(); ++version)
        content = Values(*version, std::uint16_t{0}, static_cast<std::uint32_t>(content.size())) + content;
    return content;
}

Bytes BaseData(const Ledra::Object& object)
{
    return Written([&](VM::OChannel& channel) { object.Ledra::Object::Write(channel); });
}

Bytes Reference(const Ledra::CommonRefUntyped& object)
{
    return Written([&](VM::OChannel& channel) { object.WriteRef(channel); });
}

Bytes FreeDuctPort(const Ledra::Object& port)
{
    return Values(DuctConnectorClass) + Framed({1, 1}, BaseData(port) + Values(false));
}

/// The content of an object that has no element.
Bytes Content(std::uint32_t portCount, const Bytes& ports = {})
{
    return BaseData(Ledra::Object()) + Reference({}) + Values(portCount) + ports;
}

template <class Readable>
ErrorCode ReadFrom(const Bytes& bytes, Readable& object)
{
    VM::IMemChannel channel(bytes);
    return object.Read(channel);
}

class Persistence : public Scenario {};

TEST_F(Persistence, ADuctIsFourFramesAroundItsPortsAndOnlyALeftPortStoresItsPartner)
{
    const MEPObjectRef first = MakeElement("Duct Straight 13");
    first->AddToProject();
    const MEPObjectRef duct = AttachElement("Duct Straight 13", first->GetPort(1));
    const MEPObjectRef last = AttachElement("Duct Straight 13", duct->GetPort(1));

    const Bytes leftPort =
        Values(DuctConnectorClass) +
        Framed({1, 1}, BaseData(*duct->GetPort(1)) + Values(true) + Reference(last->GetPort(0)));
    const Bytes content = BaseData(*duct) + Reference(duct->GetSymbol()) + Values(std::uint32_t{2}) +
                          FreeDuctPort(*duct->GetPort(0)) + leftPort;
    EXPECT_EQ(duct->GetClassInfo().GetId(), DuctSegmentClass);
    EXPECT_EQ(Written([&](auto& channel) { duct->Write(channel); }), Framed(SegmentFrames, content));
    EXPECT_EQ(Written([&](auto& channel) { duct->WriteSharedWorkState(channel); }),
              Framed(SegmentFrames, {}));
}

TEST_F(Persistence, AFrameOfAnotherVersionIsRefusedButAStateOfAnotherVersionIsSkipped)
{
    for (std::size_t level = 0; level < SegmentFrames.size(); ++level) {
        std::vector<std::uint16_t> versions = SegmentFrames;
        versions[level] = 2;
        const Bytes bytes = Framed(versions, Content(1, FreeDuctPort(Ledra::Object())));
        const auto duct = Ledra::New<DuctRigidSegment>();
        EXPECT_EQ(ReadFrom(bytes, *duct), ErrBadData) << level;
        EXPECT_EQ(duct->GetPortCount(), 0);

        const Bytes twice = bytes + bytes;
        VM::IMemChannel channel(twice);
        EXPECT_EQ(duct->ReadIsolatedState(channel), NoError);
        EXPECT_EQ(duct->ReadSharedWorkState(channel), NoError);
        EXPECT_EQ(channel.GetAvailable(), 0u);
    }
}

TEST_F(Persistence, AnObjectAmongThePortsIsDroppedAndABrokenListLeavesNoPort)
{
    const Bytes port = FreeDuctPort(Ledra::Object());
    const Bytes bend = Values(BendClass) + Framed({1, 1, 1}, Content(0));
    struct Row {
        Bytes ports;
        bool isReadable;
    };
    const Row rows[] = {
        {port + bend + port, true},
        {port + Values(VM::Guid(1, 2)) + port, false},
        {port + port, false},
    };
    for (const Row& row : rows) {
        const auto duct = Ledra::New<DuctRigidSegment>();
        EXPECT_EQ(ReadFrom(Framed(SegmentFrames, Content(3, row.ports)), *duct) == NoError, row.isReadable);
        EXPECT_EQ(duct->GetPortCount(), row.isReadable ? 2 : 0);
        Ledra::Delete(duct);
        EXPECT_EQ(Dump()["loose"], 0) << &row - rows;
    }
}

TEST_F(Persistence, TheSubtypeRecordIsEmptyNowButItsFirstVersionIsStillRead)
{
    ExtendedDataWrapper record;
    EXPECT_EQ(Written([&](auto& channel) { record.Write(channel); }), Framed({2}, {}));
    EXPECT_EQ(ReadFrom(Framed({2}, {}), record), NoError);
    EXPECT_EQ(ReadFrom(Framed({3}, {}), record), ErrBadData);

    const Bytes duct = Values(DuctSegmentClass) + Framed(SegmentFrames, Content(0));
    EXPECT_EQ(ReadFrom(Framed({1}, Values(std::uint32_t{2}) + duct + Values(VM::Guid(1, 2))), record),
              ErrBadData);
    ASSERT_EQ(record.GetObjects().size(), 1u);
    EXPECT_TRUE(DuctRigidSegment::CastFrom(record.GetObjects().front()));
}

}  // namespace
