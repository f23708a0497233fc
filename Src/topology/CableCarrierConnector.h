#pragma once

#include "topology/Port.h"

namespace Topology {

/// The port of a cable-carrier element. Its width and height are independent in every shape.
class CableCarrierConnector : public ObjectModel::Persistent<CableCarrierConnector, Port> {
public:
    Domain GetDomain() const override;
    double GetWidth() const override;
    double GetHeight() const override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    bool CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                            MismatchMask* mismatches = nullptr) const override;
    bool IsConnectionDataOutdated() const override;

protected:
    void WriteConnectedData(ParamStore store) override;
};

}  // namespace Topology
