#pragma once

#include "routing/path/IAssembler.h"

namespace Routing {

class CurrentRoutingData;
class FlexRouteSegments;

/// Makes one flexible duct of the whole path, when its end ports are asked for.
class FlexAssembler : public IAssembler {
public:
    FlexAssembler(const CurrentRoutingData& routingData, const FlexRouteSegments& path);
    FlexAssembler(const FlexAssembler&) = delete;
    FlexAssembler& operator=(const FlexAssembler&) = delete;
    ~FlexAssembler() override;

    void SegmentAdded() override {}
    void SegmentRemoved() override {}
    bool IsAssembled() const override { return false; }
    void Assemble() override {}
    void Reopen() override {}
    void Reset() override { duct = nullptr; }
    /// Each call replaces the duct of the call before.
    Utility::MepPortPair GetEndPorts() override;

private:
    const CurrentRoutingData& routingData;
    const FlexRouteSegments& path;
    Utility::MEPObjectRef duct;
};

}  // namespace Routing
