// The records by which the host knows the stored classes. Their GUIDs are part of the project file.

#include "objectmodel/Family.h"
#include "topology/CableCarrierConnector.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"

#include <deque>

namespace ObjectModel {

/// Keeps the records registered for as long as the module is loaded.
class ClassRegistration {
public:
    ClassRegistration();

private:
    /// A base class must be added before the classes below it.
    template <class Class>
    void Add(std::string_view name, std::string_view guid)
    {
        // Ties the class and its record together both ways: the record gets the class's version,
        // base record and creation function, and the class gets a pointer to the record. Reading
        // `BaseClass::GetStaticClassInfo()` here is what makes the order of the calls matter. The
        // class must therefore offer `record`, `Version`, `BaseClass` and `GetStaticClassInfo`.
        Class::record = &records.emplace_back(name, VM::Guid(guid), Class::Version,
                                              &Class::BaseClass::GetStaticClassInfo(),
                                              &VM::NewInstance<Class>, Mellon::MellonClass);
    }

    // A deque keeps its elements in place when more are added at the end, so the pointers stored
    // in `Class::record` stay valid. A vector would move its elements when it grows and leave the
    // earlier classes with dangling pointers. For the same reason no record may be erased, and
    // this object must outlive every use of the records.
    std::deque<VM::ClassInfo> records;
};

// Runs from top to bottom, one call per stored class. To add a class, give it a GUID of its own
// and place its line anywhere below that of its base class; the order among unrelated classes does
// not matter to `Add`.
ClassRegistration::ClassRegistration()
{
    using namespace Topology;

    // The GUID is what a project file holds, so it must stay as it is even when the C++ class is
    // renamed or moved.
    Add<Port>("Topology::Port", "{D1610AC8-B52A-41F8-9D6C-A966FA81B1B4}");
    Add<PipeConnector>("Topology::PipeConnector", "{EB113376-DE93-414F-B017-76D9E1305C69}");
    Add<DuctConnector>("Topology::DuctConnector", "{FF33DEDC-C02A-490A-BDC6-C71DCB4DA28C}");
    Add<CableCarrierConnector>("Topology::CableCarrierConnector", "{5458F2FC-1F02-4701-A104-853F1A018AA6}");

    Add<MEPObject>("ObjectModel::MEPObject", "{1C79E300-2E52-4120-A764-BF018401B289}");
    Add<Segment>("ObjectModel::Segment", "{75956782-1529-41FC-81C9-DEFACA410245}");
    Add<RigidSegment>("ObjectModel::RigidSegment", "{77912A24-1AF0-4040-88DD-32E2BFF0EF39}");
    Add<PipeRigidSegment>("ObjectModel::PipeRigidSegment", "{F63C233F-3AAF-4F09-89E4-28B3E43E7154}");
    Add<DuctRigidSegment>("ObjectModel::DuctRigidSegment", "{7F4A608E-C585-4EF6-A084-7EFEAEE3D9E6}");
    Add<CableCarrierRigidSegment>("ObjectModel::CableCarrierRigidSegment",
                                  "{52BBDC34-1541-4D7F-8EC1-8FA68E07BCEB}");
    // `Fitting` is more than a base: the general duct, pipe and cable carrier fitting kinds and
    // the custom duct and pipe ones create it directly.
    Add<Fitting>("ObjectModel::Fitting", "{5A01B4AF-0D85-45E9-9B34-E1F4D376E23D}");
    Add<Bend>("ObjectModel::Bend", "{1F0D2599-4185-44F9-B68F-E4802BA0821B}");
    Add<DuctBend>("ObjectModel::DuctBend", "{22F1EB3A-B797-4160-8165-CF74E6B625E2}");
    Add<PipeBend>("ObjectModel::PipeBend", "{4F93C2E6-3383-48D7-929F-CB3EC1CB0796}");
    Add<CableCarrierBend>("ObjectModel::CableCarrierBend", "{20E73083-D37C-4E93-AB6A-C0B41D07D6E5}");
    // Likewise created directly, by junction kinds that have no class of their own, such as the
    // nested duct junction and the double wye.
    Add<Junction>("ObjectModel::Junction", "{F332CE7B-E859-4309-8176-1B9E7D803D69}");
    Add<Tee>("ObjectModel::Tee", "{C45A81F4-C2BC-4D37-B020-CAED91AD992A}");
    Add<DuctTee>("ObjectModel::DuctTee", "{9BE0C614-F4F3-41CE-8C04-332540ACA904}");
    Add<PipeTee>("ObjectModel::PipeTee", "{087810B9-DCBA-41DA-92EA-576A203DB576}");
    Add<CableCarrierTee>("ObjectModel::CableCarrierTee", "{BFFE23EA-CD94-4459-A9B7-A1C8B5A46244}");
    Add<SanitaryTee>("ObjectModel::SanitaryTee", "{A5AA6550-8CAD-4DF4-B3E0-ED70708755CA}");
    Add<PipeSanitaryTee>("ObjectModel::PipeSanitaryTee", "{D4E360C7-BAF6-486C-8AF2-FB59466DCFE3}");
    Add<CombinationWye>("ObjectModel::CombinationWye", "{C89A4291-AC03-41E4-AFE2-9287F547A363}");
    Add<PipeCombinationWye>("ObjectModel::PipeCombinationWye", "{4E31CF38-41F2-4C98-995F-33896FA717D5}");
    Add<Cross>("ObjectModel::Cross", "{705AA6EA-1A4E-4DB1-B2D1-22996CE6071E}");
    Add<PipeCross>("ObjectModel::PipeCross", "{E7014E1B-E6FE-4941-8E38-DD357B06AA2C}");
    Add<CableCarrierCross>("ObjectModel::CableCarrierCross", "{A726BC09-63A6-4714-8017-75BE17200F27}");
    Add<FlowDevice>("ObjectModel::FlowDevice", "{ECD372E7-639E-4D48-8D3C-02DD2DDFA421}");
    Add<FlowEquipment>("ObjectModel::FlowEquipment", "{7489DE1D-24E6-4C89-B5AD-7F7DEC3E64C3}");
    Add<InlineFlowDevice>("ObjectModel::InlineFlowDevice", "{0B18DEBE-3653-46FF-BADE-60681EEA51BA}");
    Add<DuctInlineFlowDevice>("ObjectModel::DuctInlineFlowDevice", "{09338849-EDEE-4B1C-BDEC-3064E8D59673}");
    Add<PipeInlineFlowDevice>("ObjectModel::PipeInlineFlowDevice", "{16FCE594-67D5-4383-A80B-A2B1C4BDCCBB}");
    Add<TakeOff>("ObjectModel::TakeOff", "{32FD08EF-DA6B-4AC2-9D21-D9586AB0F8CA}");
    Add<DuctTakeOff>("ObjectModel::DuctTakeOff", "{65EC5A44-B9EE-4488-8F15-4FFEA697E86A}");
    Add<PipeTakeOff>("ObjectModel::PipeTakeOff", "{D875CB7A-7D2C-49CB-8928-94626395AE38}");
    Add<FlowTerminal>("ObjectModel::FlowTerminal", "{FDB4AFF5-EB71-4512-9ECA-A9A15D42F838}");
    Add<DuctFlowTerminal>("ObjectModel::DuctFlowTerminal", "{A96B0342-1C36-4D3A-8646-FDAED252D7EF}");
    Add<PipeFlowTerminal>("ObjectModel::PipeFlowTerminal", "{FA66C417-D0F9-4989-9AE8-784753CCD83E}");
    Add<Transition>("ObjectModel::Transition", "{85D6CE77-0A3B-411F-8F88-9D509BA727BF}");
    Add<DuctTransition>("ObjectModel::DuctTransition", "{E27DBC5A-A7B3-4334-B5EB-EA946CA9CE29}");
    Add<PipeTransition>("ObjectModel::PipeTransition", "{D1F2C5C6-F9BC-41E6-BAC5-5AA7F0C40420}");
    Add<CableCarrierTransition>("ObjectModel::CableCarrierTransition",
                                "{A35BDC2E-3FCB-4B19-91D6-91A6025D3420}");
    Add<Wye>("ObjectModel::Wye", "{8812AB19-CD56-4285-86A4-BD79A0E1E8A2}");
    Add<DuctWye>("ObjectModel::DuctWye", "{AC0D333F-02F2-46F0-A4CE-0538760C6C75}");
    Add<PipeWye>("ObjectModel::PipeWye", "{60C14F3C-58F1-4EE6-B895-8D6BCEFE8756}");
    Add<CableCarrierWye>("ObjectModel::CableCarrierWye", "{507C5646-9154-48EB-8013-DBCA07B8092E}");
    Add<Obstruction>("ObjectModel::Obstruction", "{3DB4A93B-8045-46BC-A383-7648CCCEA2B1}");
    Add<DuctObstruction>("ObjectModel::DuctObstruction", "{3BF1BC54-5806-4E73-AA46-ADA5E82F946D}");
    Add<Offset>("ObjectModel::Offset", "{037C50A1-FFF2-4DF9-8D27-68899A5D4048}");
    Add<DuctOffset>("ObjectModel::DuctOffset", "{03727855-F48E-4874-B740-1666F416A205}");
    Add<FlexibleSegment>("ObjectModel::FlexibleSegment", "{F98D7846-6D71-4434-BE8C-3B9D07FFCE0E}");
    Add<DuctFlexibleSegment>("ObjectModel::DuctFlexibleSegment", "{D1303D3B-E601-48B5-BC1A-7FA48F52C380}");
    Add<EndCap>("ObjectModel::EndCap", "{8A0BD7B2-2B87-4F96-8E08-EBCBDDF961CF}");
    Add<DuctEndCap>("ObjectModel::DuctEndCap", "{6C1485FC-BB76-4C13-B6A5-EFC9DE4EA385}");
    Add<VerticalObstruction>("ObjectModel::VerticalObstruction", "{3CC69110-C910-409C-8858-5F4693764689}");
    Add<DuctVerticalObstruction>("ObjectModel::DuctVerticalObstruction",
                                 "{F467C04C-5A60-4D5D-9398-F35C8D76BC68}");
}

namespace {

// Constructing this object while the module loads does all the registering. C++ sets no order
// between such objects in different source files, so the initialisers of other globals must not
// ask for a class record. The type table in the `IFC` namespace keeps to this: it stores creation
// functions and leaves the record lookup to later calls.
const ClassRegistration registration;

}  // namespace

}  // namespace ObjectModel
