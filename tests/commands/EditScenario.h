#pragma once

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "standin/elements/ElementIds.h"
#include "tests/support/ModelScenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// The fixture of the tests that use the host's own commands.
class EditScenario : public ModelScenario {
protected:
    static constexpr auto CheckPassed = "MEP topology check success!";
    static constexpr auto CheckFailed = "MEP topology check failed!";

    /// The script that places a straight from a plan point; on a free port it continues the run.
    static std::string Straight(double x, double y, double length, double angle = 0.0,
                                std::string_view tool = "DRS")
    {
        return fmt::format("tool {}\ndefault MEP_StraightLength {}\ndefault angle {}\nclick {} {}\n", tool,
                           length, angle, x, y);
    }

    /// A take-off on the side of a default duct along the x axis, pointing to +y.
    static std::string TakeOff(double x) { return fmt::format("tool DTOJ\nclick {0} 0\nclick {0} 2\n", x); }
    static constexpr double OutletY = 0.351;
    /// A metre of duct on that take-off.
    static std::string Branch(double x) { return Straight(x, OutletY, 1.0); }

    /// The ducts #1 and #2, joined at (1.5, 0).
    static std::string TwoDucts() { return Straight(0, 0, 1.5) + Straight(1.5, 0, 1.5); }

    /// Plays the script, after which the topology check must pass. The selection stays.
    void Edit(const std::string& script)
    {
        Run(script);
        const Json selection = Dump()["selection"];
        std::string reselect = selection.empty() ? "select none" : "select";
        for (const Json& id : selection) reselect += " #" + id.dump();
        EXPECT_EQ(RunCheck(), CheckPassed) << "reported: " << Dump()["selection"] << " after\n" << script;
        Run(reselect);
    }

    std::string RunCheck()
    {
        RunUnchecked("check");
        return LastAlert();
    }

    /// The script must leave the elements and the undo list as they are.
    void ExpectNoEffect(const std::string& script)
    {
        const Json before = Elements();
        const auto steps = UndoNames();
        Edit(script);
        EXPECT_EQ(Json(Elements()), before) << script;
        EXPECT_EQ(UndoNames(), steps) << script;
    }

    /// Null when there is none.
    static Json Element(int id)
    {
        const std::vector<Json> elements = Elements();
        const auto found =
            std::ranges::find_if(elements, [id](const Json& element) { return element["id"] == id; });
        return found == elements.end() ? Json() : *found;
    }

    /// For each port the element that it is connected to, or 0.
    static std::vector<int> Neighbours(int id)
    {
        const Json element = Element(id);
        std::vector<int> neighbours;
        for (const Json& port : element.at("ports"))
            neighbours.push_back(port["partner"].is_null() ? 0 : port["partner"][0].get<int>());
        return neighbours;
    }

    static Kelvra::BasicPoint Port(int id, int port) { return PortPosition(Element(id), port); }
    static auto InPlan(double x, double y) { return testing::FieldsAre(Near(x), Near(y), testing::_); }

    static Ledra::Ref<BexelElem::Symb> Symbol(int id)
    {
        return Ledra::DynamicCast<BexelElem::Symb>(Standin::RequireElement(id));
    }
    static ObjectModel::MEPObjectRef Object(int id) { return ObjectModel::MEPObjectOfSymbol(Symbol(id)); }
};

}  // namespace Testing
