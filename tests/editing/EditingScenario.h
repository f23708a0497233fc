#pragma once

#include "tests/routing/RoutingScenario.h"

#include <string>
#include <vector>

namespace Testing {

/// The fixture of the tests that edit routes. Its routes lie at the height 2.4.
class EditingScenario : public RoutingScenario {
protected:
    // Scripts that route through the points ("0 0"). Pipes are 0.0889 wide.
    static std::string Pipe(const std::vector<std::string>& points);
    static std::string Duct(const std::vector<std::string>& points);
    static std::string FlexibleDuct(const std::vector<std::string>& points);

    /// The script that picks a point, runs a palette item and clicks the target.
    static std::string Drag(const std::string& from, const std::string& item, const std::string& to);

    /// The items that the palette offers for a pick, in its order.
    std::vector<std::string> Offers(const std::string& pick);
    /// Plays a script that must leave the model and the undo list as they are.
    void RunWithoutChange(const std::string& script);

    // Of each bend, oldest first. The angles are degrees.
    static std::vector<Kelvra::BasicPoint> Corners();
    static std::vector<double> BendAngles();
};

}  // namespace Testing
