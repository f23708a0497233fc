/*
 * Pins down the byte layout in which ducts, ports and the other stored classes are saved, and what
 * reading does with damaged or foreign bytes. Small helpers build the expected bytes by hand:
 * values are joined, then wrapped in one versioned, sized frame per class level. The tests compare
 * these with what the objects write, or feed them back through a memory channel. After reading,
 * they look at the object and often at a dump of the project, so that leftovers of a refused read
 * show up.
 */
#include "host/elements/Symb.h"
#include "objectmodel/ExtendedDataWrapper.h"
#include "objectmodel/segments/RigidSegment.h"
#include "tests/support/Elements.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

using namespace ObjectModel;
using namespace Testing;
using Topology::ConstPortRef;
using VM::Bytes;

constexpr VM::Guid DuctSegmentClass("{7F4A608E-C585-4ef6-A084-7EFEAEE3D9E6}");
constexpr VM::Guid DuctConnectorClass("{FF33DEDC-C02A-490a-BDC6-C71DCB4DA28C}");
constexpr VM::Guid BendClass("{1F0D2599-4185-44f9-B68F-E4802BA0821B}");

// One row of the class table. The base has to be Ledra::Object or the name of another row, because
// LevelsOf follows it by name.
struct StoredClass {
    std::string_view name;
    VM::Guid id;
    std::string_view base;
};

/// Every class that the project file stores, by the name and GUID that it is known by, with its base.
constexpr StoredClass StoredClasses[] = {
    {"Topology::Port", VM::Guid("{D1610AC8-B52A-41f8-9D6C-A966FA81B1B4}"), "Ledra::Object"},
    {"Topology::PipeConnector", VM::Guid("{EB113376-DE93-414f-B017-76D9E1305C69}"), "Topology::Port"},
    {"Topology::DuctConnector", VM::Guid("{FF33DEDC-C02A-490a-BDC6-C71DCB4DA28C}"), "Topology::Port"},
    {"Topology::CableCarrierConnector", VM::Guid("{5458F2FC-1F02-4701-A104-853F1A018AA6}"), "Topology::Port"},
    {"ObjectModel::MEPObject", VM::Guid("{1C79E300-2E52-4120-A764-BF018401B289}"), "Ledra::Object"},
    {"ObjectModel::Segment", VM::Guid("{75956782-1529-41fc-81C9-DEFACA410245}"), "ObjectModel::MEPObject"},
    {"ObjectModel::RigidSegment", VM::Guid("{77912A24-1AF0-4040-88DD-32E2BFF0EF39}"), "ObjectModel::Segment"},
    {"ObjectModel::PipeRigidSegment", VM::Guid("{F63C233F-3AAF-4f09-89E4-28B3E43E7154}"),
     "ObjectModel::RigidSegment"},
    {"ObjectModel::DuctRigidSegment", VM::Guid("{7F4A608E-C585-4ef6-A084-7EFEAEE3D9E6}"),
     "ObjectModel::RigidSegment"},
    {"ObjectModel::CableCarrierRigidSegment", VM::Guid("{52BBDC34-1541-4d7f-8EC1-8FA68E07BCEB}"),
     "ObjectModel::RigidSegment"},
    {"ObjectModel::Fitting", VM::Guid("{5A01B4AF-0D85-45e9-9B34-E1F4D376E23D}"), "ObjectModel::MEPObject"},
    {"ObjectModel::Bend", VM::Guid("{1F0D2599-4185-44f9-B68F-E4802BA0821B}"), "ObjectModel::Fitting"},
    {"ObjectModel::DuctBend", VM::Guid("{22F1EB3A-B797-4160-8165-CF74E6B625E2}"), "ObjectModel::Bend"},
    {"ObjectModel::PipeBend", VM::Guid("{4F93C2E6-3383-48d7-929F-CB3EC1CB0796}"), "ObjectModel::Bend"},
    {"ObjectModel::CableCarrierBend", VM::Guid("{20E73083-D37C-4e93-AB6A-C0B41D07D6E5}"),
     "ObjectModel::Bend"},
    {"ObjectModel::Junction", VM::Guid("{F332CE7B-E859-4309-8176-1B9E7D803D69}"), "ObjectModel::Fitting"},
    {"ObjectModel::Tee", VM::Guid("{C45A81F4-C2BC-4d37-B020-CAED91AD992A}"), "ObjectModel::Junction"},
    {"ObjectModel::DuctTee", VM::Guid("{9BE0C614-F4F3-41ce-8C04-332540ACA904}"), "ObjectModel::Tee"},
    {"ObjectModel::PipeTee", VM::Guid("{087810B9-DCBA-41da-92EA-576A203DB576}"), "ObjectModel::Tee"},
    {"ObjectModel::CableCarrierTee", VM::Guid("{BFFE23EA-CD94-4459-A9B7-A1C8B5A46244}"), "ObjectModel::Tee"},
    {"ObjectModel::SanitaryTee", VM::Guid("{A5AA6550-8CAD-4df4-B3E0-ED70708755CA}"), "ObjectModel::Junction"},
    {"ObjectModel::PipeSanitaryTee", VM::Guid("{D4E360C7-BAF6-486c-8AF2-FB59466DCFE3}"),
     "ObjectModel::SanitaryTee"},
    {"ObjectModel::CombinationWye", VM::Guid("{C89A4291-AC03-41e4-AFE2-9287F547A363}"),
     "ObjectModel::Junction"},
    {"ObjectModel::PipeCombinationWye", VM::Guid("{4E31CF38-41F2-4c98-995F-33896FA717D5}"),
     "ObjectModel::CombinationWye"},
    {"ObjectModel::Cross", VM::Guid("{705AA6EA-1A4E-4db1-B2D1-22996CE6071E}"), "ObjectModel::Junction"},
    {"ObjectModel::PipeCross", VM::Guid("{E7014E1B-E6FE-4941-8E38-DD357B06AA2C}"), "ObjectModel::Cross"},
    {"ObjectModel::CableCarrierCross", VM::Guid("{A726BC09-63A6-4714-8017-75BE17200F27}"),
     "ObjectModel::Cross"},
    {"ObjectModel::FlowDevice", VM::Guid("{ECD372E7-639E-4d48-8D3C-02DD2DDFA421}"), "ObjectModel::MEPObject"},
    {"ObjectModel::FlowEquipment", VM::Guid("{7489DE1D-24E6-4c89-B5AD-7F7DEC3E64C3}"),
     "ObjectModel::FlowDevice"},
    {"ObjectModel::InlineFlowDevice", VM::Guid("{0B18DEBE-3653-46FF-BADE-60681EEA51BA}"),
     "ObjectModel::FlowDevice"},
    {"ObjectModel::DuctInlineFlowDevice", VM::Guid("{09338849-EDEE-4b1c-BDEC-3064E8D59673}"),
     "ObjectModel::InlineFlowDevice"},
    {"ObjectModel::PipeInlineFlowDevice", VM::Guid("{16FCE594-67D5-4383-A80B-A2B1C4BDCCBB}"),
     "ObjectModel::InlineFlowDevice"},
    {"ObjectModel::TakeOff", VM::Guid("{32FD08EF-DA6B-4ac2-9D21-D9586AB0F8CA}"), "ObjectModel::Fitting"},
    {"ObjectModel::DuctTakeOff", VM::Guid("{65EC5A44-B9EE-4488-8F15-4FFEA697E86A}"), "ObjectModel::TakeOff"},
    {"ObjectModel::PipeTakeOff", VM::Guid("{D875CB7A-7D2C-49cb-8928-94626395AE38}"), "ObjectModel::TakeOff"},
    {"ObjectModel::FlowTerminal", VM::Guid("{FDB4AFF5-EB71-4512-9ECA-A9A15D42F838}"),
     "ObjectModel::FlowDevice"},
    {"ObjectModel::DuctFlowTerminal", VM::Guid("{A96B0342-1C36-4d3a-8646-FDAED252D7EF}"),
     "ObjectModel::FlowTerminal"},
    {"ObjectModel::PipeFlowTerminal", VM::Guid("{FA66C417-D0F9-4989-9AE8-784753CCD83E}"),
     "ObjectModel::FlowTerminal"},
    {"ObjectModel::Transition", VM::Guid("{85D6CE77-0A3B-411f-8F88-9D509BA727BF}"), "ObjectModel::Fitting"},
    {"ObjectModel::DuctTransition", VM::Guid("{E27DBC5A-A7B3-4334-B5EB-EA946CA9CE29}"),
     "ObjectModel::Transition"},
    {"ObjectModel::PipeTransition", VM::Guid("{D1F2C5C6-F9BC-41e6-BAC5-5AA7F0C40420}"),
     "ObjectModel::Transition"},
    {"ObjectModel::CableCarrierTransition", VM::Guid("{A35BDC2E-3FCB-4b19-91D6-91A6025D3420}"),
     "ObjectModel::Transition"},
    {"ObjectModel::Wye", VM::Guid("{8812AB19-CD56-4285-86A4-BD79A0E1E8A2}"), "ObjectModel::Junction"},
    {"ObjectModel::DuctWye", VM::Guid("{AC0D333F-02F2-46f0-A4CE-0538760C6C75}"), "ObjectModel::Wye"},
    {"ObjectModel::PipeWye", VM::Guid("{60C14F3C-58F1-4ee6-B895-8D6BCEFE8756}"), "ObjectModel::Wye"},
    {"ObjectModel::CableCarrierWye", VM::Guid("{507C5646-9154-48eb-8013-DBCA07B8092E}"), "ObjectModel::Wye"},
    {"ObjectModel::Obstruction", VM::Guid("{3DB4A93B-8045-46bc-A383-7648CCCEA2B1}"), "ObjectModel::Fitting"},
    {"ObjectModel::DuctObstruction", VM::Guid("{3BF1BC54-5806-4e73-AA46-ADA5E82F946D}"),
     "ObjectModel::Obstruction"},
    {"ObjectModel::Offset", VM::Guid("{037C50A1-FFF2-4df9-8D27-68899A5D4048}"), "ObjectModel::Fitting"},
    {"ObjectModel::DuctOffset", VM::Guid("{03727855-F48E-4874-B740-1666F416A205}"), "ObjectModel::Offset"},
    {"ObjectModel::FlexibleSegment", VM::Guid("{F98D7846-6D71-4434-BE8C-3B9D07FFCE0E}"),
     "ObjectModel::Segment"},
    {"ObjectModel::DuctFlexibleSegment", VM::Guid("{D1303D3B-E601-48b5-BC1A-7FA48F52C380}"),
     "ObjectModel::FlexibleSegment"},
    {"ObjectModel::EndCap", VM::Guid("{8A0BD7B2-2B87-4f96-8E08-EBCBDDF961CF}"), "ObjectModel::Fitting"},
    {"ObjectModel::DuctEndCap", VM::Guid("{6C1485FC-BB76-4c13-B6A5-EFC9DE4EA385}"), "ObjectModel::EndCap"},
    {"ObjectModel::VerticalObstruction", VM::Guid("{3CC69110-C910-409c-8858-5F4693764689}"),
     "ObjectModel::Obstruction"},
    {"ObjectModel::DuctVerticalObstruction", VM::Guid("{F467C04C-5A60-4d5d-9398-F35C8D76BC68}"),
     "ObjectModel::VerticalObstruction"},
};

/// The class and its bases, up to the object database's own.
std::vector<std::string_view> LevelsOf(std::string_view name)
{
    // The most derived class comes first. For ObjectModel::DuctTee the walk gives DuctTee, Tee,
    // Junction, Fitting and MEPObject, so five levels and five frames.
    std::vector<std::string_view> levels;
    // The search result is dereferenced without a test, so a name that has no row must not be
    // passed in.
    for (; name != "Ledra::Object"; name = std::ranges::find(StoredClasses, name, &StoredClass::name)->base)
        levels.push_back(name);
    return levels;
}

/// Duct rigid segment, rigid segment, segment and MEP object.
const std::vector<std::uint16_t> SegmentFrames{1, 1, 1, 1};

// The left side is taken by value, so it can be extended in place and a chain of additions leaves
// its operands unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Written(const std::function<void(VM::OChannel&)>& write)
{
    // The channel lives only for this call; the bytes are returned by value and outlive it.
    VM::OMemChannel channel;
    write(channel);
    return channel.GetData();
}

template <class... T>
Bytes Values(const T&... values)
{
    // The static type of each argument selects what is written, which is why callers spell out
    // std::uint32_t{2} for a count instead of passing a plain 2.
    return Written([&](VM::OChannel& channel) { channel.WriteAll(values...); });
}

/// Frames of these main versions, the outermost first, around the content.
Bytes Framed(const std::vector<std::uint16_t>& versions, Bytes content)
{
    // Built from the innermost frame outwards, because each header holds the size of everything
    // inside it, inner headers included. A header takes 8 bytes: main version, sub version 0 and a
    // 32-bit size. One byte of content in versions {1, 1} gets an inner size of 1 and an outer
    // size of 9, 17 bytes in all.
    for (auto version = versions.rbegin(); version != versions.rend(); ++version)
        content = Values(*version, std::uint16_t{0}, static_cast<std::uint32_t>(content.size())) + content;
    return content;
}

Bytes BaseData(const Ledra::Object& object)
{
    // The qualified name bypasses virtual dispatch, so just the part that belongs to Ledra::Object
    // is written, without the frames of the derived classes.
    return Written([&](VM::OChannel& channel) { object.Ledra::Object::Write(channel); });
}

Bytes Reference(const Ledra::CommonRefUntyped& object)
{
    // Called with {} this gives the bytes of an empty reference, as expected for an object without
    // an element.
    return Written([&](VM::OChannel& channel) { object.WriteRef(channel); });
}

Bytes FreeDuctPort(const Ledra::Object& port)
{
    // The class GUID stands in front of the frames so that the reader knows what to create. The
    // two frames are those of DuctConnector and Port, and the closing false says that no partner
    // follows.
    return Values(DuctConnectorClass) + Framed({1, 1}, BaseData(port) + Values(false));
}

/// The content of an object that has no element.
Bytes Content(std::uint32_t portCount, const Bytes& ports = {})
{
    // The count is written as given and not derived from the ports, so a caller can promise more
    // ports than it supplies.
    return BaseData(Ledra::Object()) + Reference({}) + Values(portCount) + ports;
}

template <class Readable>
ErrorCode ReadFrom(const Bytes& bytes, Readable& object)
{
    // Success does not mean that all bytes were used; a test that cares about the rest makes its
    // own channel and asks what is available.
    VM::IMemChannel channel(bytes);
    return object.Read(channel);
}

class Persistence : public Scenario {};

TEST_F(Persistence, ADuctIsFourFramesAroundItsPortsAndOnlyALeftPortStoresItsPartner)
{
    // Three ducts in a row. The middle one is the right partner at its port 0 and the left partner
    // at its port 1, so one object shows both ways of storing a port.
    const MEPObjectRef first = MakeElement("Duct Straight 13");
    first->AddToProject();
    const MEPObjectRef duct = AttachElement("Duct Straight 13", first->GetPort(1));
    const MEPObjectRef last = AttachElement("Duct Straight 13", duct->GetPort(1));

    // For a left port, true is followed by the reference to its partner, here port 0 of the last
    // duct.
    const Bytes leftPort =
        Values(DuctConnectorClass) +
        Framed({1, 1}, BaseData(*duct->GetPort(1)) + Values(true) + Reference(last->GetPort(0)));
    // Port 0 is connected to the first duct and yet is expected in the form of a free port, since
    // the link is stored once, on its left side.
    const Bytes content = BaseData(*duct) + Reference(duct->GetSymbol()) + Values(std::uint32_t{2}) +
                          FreeDuctPort(*duct->GetPort(0)) + leftPort;
    EXPECT_EQ(duct->GetClassInfo().GetId(), DuctSegmentClass);
    EXPECT_EQ(Written([&](auto& channel) { duct->Write(channel); }), Framed(SegmentFrames, content));
    // The shared state has no content of its own: four nested headers, 32 bytes, with sizes 24,
    // 16, 8 and 0 from the outside in.
    EXPECT_EQ(Written([&](auto& channel) { duct->WriteSharedWorkState(channel); }),
              Framed(SegmentFrames, {}));
}

TEST_F(Persistence, EveryClassIsStoredInOneFrameOfVersionOneForEachOfItsLevels)
{
    for (const StoredClass& row : StoredClasses) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string_view> levels = LevelsOf(row.name);
        // One frame of version 1 per level; a Bend, for example, has three: Bend, Fitting and
        // MEPObject.
        const std::vector<std::uint16_t> frames(levels.size(), 1);
        const Ledra::Ref<Ledra::Object> object = Ledra::Adopt(VM::New(row.id));
        // Has to stop the test on failure, as the lines below dereference the object.
        ASSERT_TRUE(object);
        const VM::ClassInfo& record = object->GetClassInfo();
        EXPECT_EQ(record.GetName(), row.name);
        EXPECT_EQ(record.GetParent()->GetName(), row.base);
        EXPECT_EQ(record.GetVersion().main, 1);
        EXPECT_EQ(record.GetVersion().sub, 0);
        EXPECT_EQ(record.GetProperty(), VM::ClassProperty::SharedWork);

        // A new object has no partner, or no element and no ports.
        const Bytes content =
            BaseData(*object) +
            (levels.back() == "Topology::Port" ? Values(false) : Reference({}) + Values(std::uint32_t{0}));
        const Bytes stored = Written([&](auto& channel) { EXPECT_EQ(object->Write(channel), NoError); });
        EXPECT_EQ(stored, Framed(frames, content));
        // The isolated state carries the base class's isolated state inside the same frames, with
        // no partner, element or port list.
        const Bytes baseState =
            Written([&](auto& channel) { object->Ledra::Object::WriteIsolatedState(channel); });
        EXPECT_EQ(Written([&](auto& channel) { object->WriteIsolatedState(channel); }),
                  Framed(frames, baseState));
        // A cast to a reference throws std::bad_cast if a stored class is not a Mellon::Object, so
        // a wrong base cannot go unnoticed.
        const auto& shared = dynamic_cast<const Mellon::Object&>(*object);
        EXPECT_EQ(Written([&](auto& channel) { shared.WriteSharedWorkState(channel); }), Framed(frames, {}));

        const Ledra::Ref<Ledra::Object> copy = Ledra::Adopt(VM::New(row.id));
        VM::IMemChannel channel(stored);
        EXPECT_EQ(copy->Read(channel), NoError);
        // Nothing may be left over: reading has to consume exactly what writing produced.
        EXPECT_EQ(channel.GetAvailable(), 0u);
        Ledra::Delete(copy);
        Ledra::Delete(object);
    }
    // Both objects of each round were deleted, so any loose object counted here was left behind by
    // creating, writing or reading.
    EXPECT_EQ(Dump()["loose"], 0);
}

TEST_F(Persistence, AStreamCutShortOrOfAnotherDepthOrVersionIsRefusedAndLeavesTheProjectAsItWas)
{
    const MEPObjectRef first = MakeElement("Duct Straight 13");
    first->AddToProject();
    const MEPObjectRef duct = AttachElement("Duct Straight 13", first->GetPort(1));
    const MEPObjectRef last = AttachElement("Duct Straight 13", duct->GetPort(1));
    // The element and the bytes are taken while the duct still exists; they are needed after its
    // deletion to check that the intact stream restores it.
    const auto element = duct->GetSymbol();
    const Bytes stored = Written([&](auto& channel) { duct->Write(channel); });
    Ledra::Delete(duct);
    // A stream holds no class of its own, so only one of another depth can be told apart.
    std::vector<Bytes> refused;
    // The bend writes three frames and the connector two, where a duct segment expects four.
    for (const VM::Guid& other : {BendClass, DuctConnectorClass}) {
        const Ledra::Ref<Ledra::Object> object = Ledra::Adopt(VM::New(other));
        refused.push_back(Written([&](auto& channel) { object->Write(channel); }));
        Ledra::Delete(object);
    }
    // Taken after the duct and the two helper objects are deleted, so it is the state to which
    // each refused read has to return.
    const Json before = Dump();

    // Cut short as a whole, which its outer frame tells, or inside frames that say it is complete.
    const auto start = stored.begin() + 8 * static_cast<std::ptrdiff_t>(SegmentFrames.size());
    const Bytes content(start, stored.end());
    // Covers each proper prefix, from the empty stream to the one that lacks just its last byte.
    for (auto end = stored.begin(); end != stored.end(); ++end) refused.emplace_back(stored.begin(), end);
    // The headers are rebuilt to match the shortened content, so their sizes agree and the refusal
    // has to come from reading the content itself.
    for (auto end = start; end != stored.end(); ++end)
        refused.push_back(Framed(SegmentFrames, Bytes(start, end)));
    // One stream for each level, with version 2 at that level and version 1 at the other three.
    for (std::size_t level = 0; level < SegmentFrames.size(); ++level) {
        std::vector<std::uint16_t> versions = SegmentFrames;
        versions[level] = 2;
        refused.push_back(Framed(versions, content));
    }
    for (const Bytes& bytes : refused) {
        // The pointer difference is the index of the stream, which tells on failure which of the
        // many was accepted.
        SCOPED_TRACE(&bytes - refused.data());
        const auto copy = Ledra::New<DuctRigidSegment>();
        EXPECT_NE(ReadFrom(bytes, *copy), NoError);
        EXPECT_EQ(copy->GetPortCount(), 0);
        EXPECT_FALSE(copy->GetSymbol() || copy->GetRef().HasId());
        // Deleted before the dump is compared, because the dump also accounts for loose objects
        // and the copy would otherwise make a difference.
        Ledra::Delete(copy);
        // Stops at the first change, as the following streams would otherwise be compared with a
        // project that is already altered.
        ASSERT_EQ(Dump(), before);
        // The stream refers to this port as the partner of the duct's port 1; a refused read must
        // not leave that link behind.
        EXPECT_FALSE(last->GetPort(0)->IsConnected());
    }

    // The counterpart to the refusals: the uncut stream is accepted in the same project, and it
    // restores both the element and the link to the last duct.
    const auto copy = Ledra::New<DuctRigidSegment>();
    ASSERT_EQ(ReadFrom(stored, *copy), NoError);
    EXPECT_EQ(copy->GetSymbol(), element);
    EXPECT_EQ(copy->GetPort(1)->GetRightPartner(), last->GetPort(0));
    EXPECT_NE(Dump(), before);
}

TEST_F(Persistence, AFrameOfAnotherVersionIsRefusedButAStateOfAnotherVersionIsSkipped)
{
    for (std::size_t level = 0; level < SegmentFrames.size(); ++level) {
        std::vector<std::uint16_t> versions = SegmentFrames;
        versions[level] = 2;
        // Apart from the one version this is a complete duct with one free port, so nothing else
        // can cause the refusal.
        const Bytes bytes = Framed(versions, Content(1, FreeDuctPort(Ledra::Object())));
        const auto duct = Ledra::New<DuctRigidSegment>();
        EXPECT_EQ(ReadFrom(bytes, *duct), ErrBadData) << level;
        EXPECT_EQ(duct->GetPortCount(), 0);

        // Two copies in a row, one for each kind of state. Each call must skip exactly one copy,
        // whichever level has the other version; skipping too little or too much would spoil the
        // second call or the final count.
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
    // A complete object of a stored class that is not a port, with the three frames of a bend and
    // no ports of its own.
    const Bytes bend = Values(BendClass) + Framed({1, 1, 1}, Content(0));
    struct Row {
        Bytes ports;
        bool isReadable;
    };
    // Each row is read with a count of 3. The first has three objects, of which the bend is
    // dropped and two ports stay. The second has a GUID that belongs to no class of the table, and
    // the third ends after two ports. In both of these the ports already read have to go as well.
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
        // Shows that the dropped bend, or the ports of a list that failed halfway, were released
        // and not just taken off the duct.
        EXPECT_EQ(Dump()["loose"], 0) << &row - rows;
    }
}

TEST_F(Persistence, TheSubtypeRecordIsEmptyNowButItsFirstVersionIsStillRead)
{
    ExtendedDataWrapper record;
    // Today's form is a single frame of version 2 with nothing in it, 8 bytes in all.
    EXPECT_EQ(Written([&](auto& channel) { record.Write(channel); }), Framed({2}, {}));
    EXPECT_EQ(ReadFrom(Framed({2}, {}), record), NoError);
    EXPECT_EQ(ReadFrom(Framed({3}, {}), record), ErrBadData);

    const Bytes duct = Values(DuctSegmentClass) + Framed(SegmentFrames, Content(0));
    // Version 1 holds a count and then the objects, each behind its class GUID. Two are promised,
    // but the second GUID names no class of the table, so the read fails after the first object.
    EXPECT_EQ(ReadFrom(Framed({1}, Values(std::uint32_t{2}) + duct + Values(VM::Guid(1, 2))), record),
              ErrBadData);
    // Unlike a port list, the record keeps what it read before the error. The size is asserted
    // because front() needs an element.
    ASSERT_EQ(record.GetObjects().size(), 1u);
    EXPECT_TRUE(DuctRigidSegment::CastFrom(record.GetObjects().front()));
}

}  // namespace
