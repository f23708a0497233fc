#pragma once

#include "topology/Port.h"

#include <string>

namespace Topology {

/// The port of a pipe element. Its width and height are both its diameter, whatever its shape code.
class PipeConnector : public ObjectModel::Persistent<PipeConnector, Port> {
public:
    double GetDiameter() const;
    void SetDiameter(double diameter);
    double GetConnectorWidth() const;
    void SetConnectorWidth(double width);
    ConnectorSex GetConnectorSex() const;
    void SetConnectorSex(ConnectorSex sex);
    std::string GetNominalDiameter() const;

    Domain GetDomain() const override;
    double GetWidth() const override;
    double GetHeight() const override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    double GetConnectorDimension() const override;
    Kelvra::BasicPoint GetConnectionPoint() const override;
    Kelvra::BasicPoint GetJoinPoint() const override;
    void AdoptSettingsFrom(const ConstPortRef& other, bool swapSizes) override;
    bool CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                            MismatchMask* mismatches = nullptr) const override;
};

bool IsPipeConnectorRef(const ConstPortRef& port);

}  // namespace Topology
