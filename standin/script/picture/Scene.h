#pragma once

#include "host/database/Ref.h"
#include "standin/core/Registry.h"
#include "standin/solids/Body.h"

#include <string>
#include <vector>

namespace Elvo {
class GeneralElem;
}

namespace Standin {

/// What a solid is, which gives it its colour.
enum class Look { Duct, Pipe, Tray, Object, Construction };
enum class Emphasis { None, Selected, Highlighted };

/// Everything that a picture shows, in project coordinates.
struct Scene {
    struct Solid {
        Body body;
        Look look = Look::Construction;
        Emphasis emphasis = Emphasis::None;
        /// Thin lines on its surface.
        std::vector<Line> markings;
    };
    struct FreePort {
        Coord3 position;
        Coord3 direction;
    };
    struct Clash {
        std::string name;
        /// The centre of its box gets the mark, and the body itself is tinted through whatever hides it.
        Body overlap;
    };

    /// Whether the current window shows the element: its layer is visible and, in the plan, it reaches the
    /// story.
    static bool Shows(const Elvo::GeneralElem& element);
    /// Adds the element's body, emphasised when it is selected or highlighted, unless the window does not
    /// show it.
    void AddElement(const Elvo::GeneralElem& element, Body body, Look look, std::vector<Line> markings = {});

    std::vector<Solid> solids;
    std::vector<FreePort> freePorts;
    std::vector<Clash> clashes;
    std::vector<Line> feedback;
    std::vector<Line> guideLines;
};

/// Whoever owns something that a picture should show adds it to the scene:
///     const PictureLayers layers{{&AddWalls}};
struct PictureLayer {
    void (*add)(Scene& scene);
    int order = 0;
};
using PictureLayers = Registered<PictureLayer>;

}  // namespace Standin
