#pragma once

#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

/// Closes the open end of a run with its one port.
class EndCap : public Persistent<EndCap, Fitting> {
public:
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
};

class DuctEndCap : public Persistent<DuctEndCap, EndCap> {};

}  // namespace ObjectModel
