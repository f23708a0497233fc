#pragma once

#include "objectmodel/MEPObject.h"

namespace Kelvra {
class Transformation;
}

namespace ObjectModel {

/// A piece of run between ports 0 and 1. Both ends have the same cross-section, which is read from port 0.
class Segment : public Persistent<Segment, MEPObject> {
public:
    Topology::Shape GetShape() const;
    double GetWidth() const;
    double GetHeight() const;
    void SetShape(Topology::Shape shape);
    void SetWidth(double width) override;
    void SetHeight(double height) override;

    /// See `ObjectModel::HasEndPorts`.
    bool HasEndPorts() const;

    /// Whether the library part gives port 1 the connection type of port 0.
    void SetSameConnection(bool same);

    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void SetMEPSystem(std::int16_t system, bool regenerate) override;
    void DrawFeedback() const override;

protected:
    /// From the part frame to the element's local frame.
    Kelvra::Transformation GetPartFrame() const;
    /// The parameter of one end, such as "ConWidth_2".
    static std::string NameForEnd(std::string_view prefix, int end);
};

}  // namespace ObjectModel
