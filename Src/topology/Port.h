#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/Persistent.h"
#include "objectmodel/Refs.h"
#include "objectmodel/parameters/ParamAccess.h"
#include "topology/ConnectionType.h"
#include "topology/Domain.h"
#include "topology/PortChecks.h"
#include "topology/PortColumns.h"
#include "topology/PortSize.h"

#include <cstdint>
#include <string>

namespace Topology {

/// Which row of a port is meant: its own, or its copy of what the partner was like when they were joined.
enum class PortData { Own, Connected };

/// Unit vectors in project coordinates. The direction points out of the element.
struct PortAxes {
    Kelvra::Vector3 direction;
    Kelvra::Vector3 widthDirection;

    Kelvra::Vector3 GetHeightDirection() const { return direction.Cross(widthDirection); }
    /// Neither the width nor the height of the section is level. A section that is not round may not be so.
    bool IsTilted() const;
};

/// A connection point of an MEP object. It knows its owner and its partner; everything else lives in its
/// row of the owner's port arrays. A port without an owner reads as zeros and ignores writes. No setter
/// regenerates the element.
class Port : public ObjectModel::Persistent<Port, ObjectModel::PersistentRoot> {
public:
    using ParamStore = ObjectModel::ParamStore;

    Port();
    Port(const Port& other);

    /// Counts the ports made since the module was loaded; -1 for a copy.
    std::int32_t GetRunningNumber() const { return runningNumber; }

    // Owner

    ObjectModel::ConstMEPObjectRef GetOwner() const;
    ObjectModel::MEPObjectRef GetModifiableOwner();
    static ObjectModel::MEPObjectRef GetOwnerOf(const PortRef& port);
    static ObjectModel::ConstMEPObjectRef GetOwnerOf(const ConstPortRef& port);
    /// The place in the owner's port list, from 0; -1 without an owner.
    int GetIndex() const;

    // Partner. The port that made a connection is its left side, and only that side stores it.

    bool IsConnected() const;
    static bool IsRefConnected(const ConstPortRef& port);
    bool IsLeftOfConnection() const;
    ErrorCode ConnectTo(const PortRef& other);
    ErrorCode DisconnectFrom(const PortRef& other);
    ErrorCode Disconnect();
    ErrorCode DisconnectAndGetPartner(PortRef& formerPartner);
    PortRef GetConnectedPort();
    ConstPortRef GetConnectedPortConst() const;
    static PortRef GetConnectedPortOf(const PortRef& port);
    static ConstPortRef GetConnectedPortOf(const ConstPortRef& port);
    ConstPortRef GetLeftPartner() const;
    ConstPortRef GetRightPartner() const;
    ObjectModel::MEPObjectRef GetConnectedOwner();
    ObjectModel::ConstMEPObjectRef GetConnectedOwnerConst() const;

    // Geometry, in project coordinates unless the name says otherwise

    Kelvra::BasicPoint GetLocalPosition() const;
    Kelvra::BasicPoint GetPosition() const;
    /// From the element's location to the port.
    Kelvra::Vector3 GetRelativePosition() const;
    Kelvra::Vector3 GetDirection(PortData data = PortData::Own) const;
    Kelvra::Vector3 GetWidthDirection(PortData data = PortData::Own) const;
    PortAxes GetDirections(PortData data = PortData::Own) const;
    /// Only a flexible segment's own directions can be set; for other elements the library part derives them.
    void SetDirections(const PortAxes& axes, PortData data = PortData::Own,
                       ParamStore store = ParamStore::Stored);
    /// How far the section is rolled out of the level position, in [0, pi/2).
    double GetRollAngle() const;
    virtual Kelvra::BasicPoint GetConnectionPoint() const;
    /// The point that must coincide with the partner's.
    virtual Kelvra::BasicPoint GetJoinPoint() const;

    /// Rows of a parameter block that has no port objects, such as a tool default's.
    static Kelvra::BasicPoint GetRowPosition(const ObjectModel::Params& params, int row);
    static bool IsRowEnabled(const ObjectModel::Params& params, int row);

    // Attributes

    virtual Domain GetDomain() const;
    ConnectorClass GetConnectorClass() const;
    virtual bool IsSidePort() const;
    bool IsEnabled() const;
    bool IsMainConnector() const;
    std::string GetName() const;
    double GetLength() const;
    void SetLength(double length);
    /// 0 is no system. With the check, a system that does not serve the port's domain reads as -1.
    std::int16_t GetSystemIndex(bool checkDomain = false) const;
    void SetSystemIndex(std::int16_t system);
    const ConnectionType& GetConnectionType() const;
    void SetConnectionType(const ConnectionType& type);
    void SetChangeMark(ChangeMark mark);
    /// Marks the port's row in a copy of the parameters that the caller is going to store.
    void SetChangeMark(ObjectModel::Params& params, ChangeMark mark) const;

    // Cross-section

    Shape GetShape(PortData data = PortData::Own) const;
    void SetShape(Shape shape, PortData data = PortData::Own, ParamStore store = ParamStore::Stored);
    std::string GetShapeName() const;
    /// A round duct or a pipe has one size, which both the width and the height operations reach.
    virtual double GetWidth() const;
    virtual double GetHeight() const;
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);
    PortSize GetSize() const;
    void SetSize(const PortSize& size);
    /// The cells as they stand, whatever the shape.
    double GetWidthValue(PortData data = PortData::Own) const;
    double GetHeightValue(PortData data = PortData::Own) const;
    void SetWidthValue(double value, PortData data = PortData::Own, ParamStore store = ParamStore::Stored);
    void SetHeightValue(double value, PortData data = PortData::Own, ParamStore store = ParamStore::Stored);
    /// 0 for a plain joint.
    double GetConnectorHeightOrDiameter() const;
    void SetConnectorHeightOrDiameter(double value);
    /// The length of straight that the connector takes up; 0 for a plain joint.
    virtual double GetConnectorDimension() const;

    /// Takes the other port's shape, connection type and sizes, the latter crosswise with `swapSizes`.
    virtual void AdoptSettingsFrom(const ConstPortRef& other, bool swapSizes);

    // Checks

    /// A port of another class never fits, and leaves `mismatches` untouched.
    virtual bool CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                                    MismatchMask* mismatches = nullptr) const;
    virtual bool CheckConsistency(const ConsistencyChecks& checks) const;
    /// Neither the width nor the height direction is level.
    bool IsTilted() const;

    // The copy of the partner's values

    bool IsMarkedConnected() const;
    void SetConnectedFlag(bool connected, ParamStore store = ParamStore::Stored);
    /// Rewrites the copy without counting as a change by the user.
    void RefreshConnectedData();
    void UpdateConnectedData();
    virtual bool IsConnectionDataOutdated() const;

protected:
    ErrorCode WriteContent(VM::OChannel& channel) const override;
    ErrorCode ReadContent(VM::IChannel& channel) override;

    virtual void WriteConnectedData(ParamStore store);
    bool HasPlainJoint() const;

    double ReadCell(int column, PortData data = PortData::Own) const;
    int ReadIntCell(int column, PortData data = PortData::Own) const;
    std::string ReadText(int column) const;
    /// A write to the port's own row also sets its change mark.
    void WriteCell(int column, double value, PortData data = PortData::Own,
                   ParamStore store = ParamStore::Stored);

private:
    std::int32_t runningNumber;
};

}  // namespace Topology
