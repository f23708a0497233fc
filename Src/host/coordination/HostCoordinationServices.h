#pragma once

#include "host/core/Coord.h"
#include "host/core/Guid.h"
#include "host/database/Ref.h"
#include "host/services/HostTypes.h"

#include <memory>
#include <optional>

namespace Modra {

/// A private 3D model, whose model elements are bodies keyed by GUID.
class Model3D {
public:
    virtual ~Model3D() = default;

    /// Adds the element's body, as it is now, under the element's GUID; a curtain wall adds its parts under
    /// theirs. An element without a body adds nothing. Throws when the conversion fails.
    virtual void Convert(const Ledra::ConstRef<Elvo::GeneralElem>& element) = 0;
    /// Adds the common body of a model element and of another element, under a new GUID. Null when they have
    /// none; throws when either has no body.
    virtual VM::Guid AddIntersection(const VM::Guid& modelElement,
                                     const Ledra::ConstRef<Elvo::GeneralElem>& element) = 0;
    virtual void DeleteElem(const VM::Guid& modelElement) = 0;

    virtual bool Contains(const VM::Guid& modelElement) const = 0;
    virtual std::optional<VM::Box3> GetBounds(const VM::Guid& modelElement) const = 0;
};

}  // namespace Modra

/// The host's solid modeller, and the user's choice of what collision detection looks at.
class HostCoordinationServices {
public:
    virtual ~HostCoordinationServices() = default;

    /// Null when the host cannot set one up.
    virtual std::unique_ptr<Modra::Model3D> CreateTemporarySight() = 0;
    /// Elements are converted only between these two.
    virtual void BeginConversion() = 0;
    virtual void EndConversion() = 0;
    /// In cubic metres; none when it cannot be measured.
    virtual std::optional<double> GetElementVolume(const Modra::Model3D& model,
                                                   const VM::Guid& modelElement) const = 0;

    /// Otherwise only the coordination set takes part, and what is accepted beside it.
    virtual bool AllMEPElementsTakePart() const = 0;
    virtual Ledra::ConstRefList<Elvo::GeneralElem> FillElementSet() const = 0;
    virtual bool AcceptElement(const Ledra::ConstRef<Elvo::GeneralElem>& element) const = 0;

    /// Points the user to the report window.
    virtual void NotifyWarnings() = 0;
};
