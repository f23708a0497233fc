/*
 * Passes model lines through the host's hidden line removal for the current sight and brings what
 * stays visible back into model coordinates.
 */
#include "utility/elements/HiddenLines.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"

namespace Utility {

std::vector<Sector3D> RemoveHiddenLines(const std::vector<Sector3D>& sectors)
{
    std::vector<Modra::LinePiece> lines;
    for (const Sector3D& sector : sectors)
        lines.push_back({Kelvra::ToCoord(sector.begin), Kelvra::ToCoord(sector.end)});

    const HostServices& host = HostApi::Services();
    const Modra::Camera camera = host.GetCamera();
    std::vector<Sector3D> visible;
    // The pieces come back in screen coordinates. A sector may yield several of them or none, so
    // the result does not match the input by index.
    for (const Modra::LinePiece& piece : Modra::HideLinesWithModel(host.GetSight(), lines)) {
        AddSector3D(visible, Kelvra::ToPoint(camera.PointScreen2Model(piece.from)),
                    Kelvra::ToPoint(camera.PointScreen2Model(piece.to)));
    }
    return visible;
}

}  // namespace Utility
