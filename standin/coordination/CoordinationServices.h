/*
 * Switches conversion on and off for the temporary models it creates, measures their volumes and
 * decides which elements take part.
 */
#pragma once

#include "host/coordination/HostCoordinationServices.h"

namespace Standin {

/// The solid modeller. Reached through RunState<CoordinationServices>().
class CoordinationServices final : public HostCoordinationServices {
public:
    std::unique_ptr<Modra::Model3D> CreateTemporarySight() override;
    void BeginConversion() override { converting = true; }
    void EndConversion() override { converting = false; }
    // Empty when the model has no such element.
    std::optional<double> GetElementVolume(const Modra::Model3D& model,
                                           const VM::Guid& modelElement) const override;

    bool AllMEPElementsTakePart() const override;
    Ledra::ConstRefList<Elvo::GeneralElem> FillElementSet() const override;
    /// The selected elements take part beside the coordination set.
    bool AcceptElement(const Ledra::ConstRef<Elvo::GeneralElem>& element) const override;
    void NotifyWarnings() override;

private:
    // The temporary models refer to this very flag, so it must stay in place while one exists.
    bool converting = false;
};

}  // namespace Standin
