#pragma once

#include "utility/References.h"
#include "utility/sets/ObjectChangeSets.h"

namespace Editing {

class PlumbManagerConst;

/// Settles connections whose two sides disagree after an edit: an editable rigid segment takes over its
/// partner's connection data, one that the edit created first; where none can, the connection is broken.
class ConnectionPropagator {
public:
    /// `edit` tells which objects the running edit created. With `rebuild` the module rewrites the changed
    /// symbols itself instead of asking the host.
    ConnectionPropagator(const Utility::ObjectChangeSets& edit, bool rebuild);

    void PropagateAlongRun(const PlumbManagerConst& run);
    void SettleConnection(const ConstPortRef& port);

    /// For the caller to commit, or to merge into its own record.
    Utility::ObjectChangeSets changes;

private:
    enum class Verdict { Agree, PortAdopts, PartnerAdopts, Break };

    Verdict Decide(const ConstPortRef& port, const ConstPortRef& partner) const;
    void AdoptConnection(const ConstPortRef& source, const ConstPortRef& target);
    void Disconnect(const ConstPortRef& port, const ConstPortRef& partner);

    const Utility::ObjectChangeSets& reference;
    bool rebuildsSymbols;
};

}  // namespace Editing
