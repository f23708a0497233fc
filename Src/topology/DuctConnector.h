#pragma once

#include "topology/Port.h"

namespace Topology {

/// The port of a duct element: rectangular, round or oval.
class DuctConnector : public ObjectModel::Persistent<DuctConnector, Port> {
public:
    double GetWallThickness() const;
    void SetWallThickness(double thickness);

    double GetWidth() const override;
    double GetHeight() const override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    double GetConnectorDimension() const override;
    void AdoptSettingsFrom(const ConstPortRef& other, bool swapSizes) override;
    bool CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                            MismatchMask* mismatches = nullptr) const override;
    bool IsConnectionDataOutdated() const override;

protected:
    void WriteConnectedData(ParamStore store) override;
};

bool IsDuctConnectorRef(const ConstPortRef& port);

}  // namespace Topology
