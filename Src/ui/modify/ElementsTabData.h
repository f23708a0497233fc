#pragma once

#include "geometry/events/FieldMask.h"
#include "objectmodel/MEPObject.h"
#include "utility/References.h"

#include <cstdint>

namespace UI {

/// The properties that Edit Selected Elements can change. Bit 0 stays unused.
enum class ElementField {
    MEPSystem = 1,
    DetailLevel = 2,
    UseSystemMaterial = 3,
    InsulationShown = 4,
    InsulationThickness = 5,
    Covered = 6,
    Layer = 7,
    Count
};

/// The properties that the user touched, and which are therefore written.
using ElementChangeMask = Kelvra::FieldMaskT<ElementField>;

/// What the tab of one domain shows of an element, and how many elements it stands for.
class ElementsTabData {
public:
    virtual ~ElementsTabData() = default;

    /// Leaves the counts alone.
    virtual void ReadFrom(const Utility::ConstMEPObjectRef& object);

    std::int16_t mepSystem = 1;  ///< 0 for none
    ObjectModel::DetailLevel3D detailLevel = ObjectModel::DetailLevel3D::Off;
    bool useSystemMaterial = false;
    std::int16_t layer = 1;
    std::uint32_t selectedCount = 0;
    std::uint32_t editableCount = 0;
};

class DuctElementsTabData : public ElementsTabData {
public:
    /// Takes the insulation only from a part that has one.
    void ReadFrom(const Utility::ConstMEPObjectRef& object) override;

    bool insulationShown = false;
    double insulationThickness = 0.0;  ///< metres
};

/// Pipes are insulated as ducts are.
class PipeElementsTabData : public DuctElementsTabData {
public:
    PipeElementsTabData() = default;
    explicit PipeElementsTabData(const DuctElementsTabData& values) : DuctElementsTabData(values) {}
};

class CableElementsTabData : public ElementsTabData {
public:
    /// Takes the cover only from a cable carrier.
    void ReadFrom(const Utility::ConstMEPObjectRef& object) override;

    bool covered = false;
};

}  // namespace UI
