#pragma once

#include "geometry/Transformation.h"
#include "geometry/events/TNotifier.h"
#include "routing/planes/InputCS.h"
#include "routing/planes/PlaneGrid.h"

namespace Editing {

/// The plane on which a point is dragged. As an observer of the interactor it shows a grid at the cursor.
class InputPlaneWrapper : public Routing::IInputCS,
                          public Kelvra::IObserver1<Utility::UserInteractor>,
                          private Routing::PlaneGrid {
public:
    InputPlaneWrapper(const Kelvra::BasicPoint& origin, const Kelvra::Vector3& normal);

    Kelvra::BasicPoint GetOrigin() const override { return frame.ToGlobal({}); }
    const Kelvra::Transformation* GetTransformation() const override { return &frame; }

    /// False when the host refuses it. Otherwise it holds until `Utility::ClearHostInputPlane`.
    bool SetHostInputPlane() const;

    void Update(const Utility::UserInteractor& interactor) override;

private:
    Routing::GridAxes GetAxes(const Routing::IInputCS& inputCS) const override;

    Kelvra::Transformation frame;
};

}  // namespace Editing
