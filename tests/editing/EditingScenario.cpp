/*
 * Turns short descriptions of an edit into script text and reads the edited model back for the
 * tests. The script builders only return strings, and nothing happens until a test hands them to
 * Run(). The readers list the elements afresh at each call, so they show the state after the
 * latest script.
 */
#include "tests/editing/EditingScenario.h"

#include "geometry/Tolerance.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/Bend.h"
#include "standin/elements/ElementIds.h"

namespace Testing {
namespace {

std::string ChooseDomain(const std::string& domain)
{
    return "choose Domain " + domain + "\nset Elevation 2.4\n";
}

// The type of the answers follows from the question. Elements that are not of the class are
// skipped, so there can be fewer answers than elements, and an index into one list does not fit
// the other.
template <class Class, class Question>
auto AskEach(const std::vector<Json>& elements, Question question)
{
    std::vector<decltype(question(std::declval<const Class&>()))> answers;
    for (const Json& element : elements) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(Standin::FindElement(element["id"]));
        if (const auto object = Class::CastFrom(ObjectModel::MEPObjectOfSymbol(symbol)))
            answers.push_back(question(*object));
    }
    return answers;
}

}  // namespace

std::string EditingScenario::Pipe(const std::vector<std::string>& points)
{
    return ChooseDomain("Pipework") + "set Width 0.0889\n" + Route(points);
}

std::string EditingScenario::Duct(const std::vector<std::string>& points)
{
    return ChooseDomain("Ductwork") + Route(points);
}

std::string EditingScenario::FlexibleDuct(const std::vector<std::string>& points)
{
    return ChooseDomain("Ductwork") + "press Flexible\n" + Route(points);
}

std::string EditingScenario::Drag(const std::string& from, const std::string& item, const std::string& to)
{
    return "pick " + from + "\naction " + item + "\nclick " + to + "\n";
}

std::vector<std::string> EditingScenario::Offers(const std::string& pick)
{
    Run("pick " + pick);
    return Dump()["palette"];
}

// Both lists are taken before the script runs, so whatever a test set up earlier counts as
// unchanged.
void EditingScenario::RunWithoutChange(const std::string& script)
{
    SCOPED_TRACE(script);
    const std::vector<Json> elements = Elements();
    const std::vector<std::string> steps = UndoNames();
    Run(script);
    EXPECT_EQ(UndoNames(), steps);
    EXPECT_TRUE(Elements() == elements);
}

std::vector<Kelvra::BasicPoint> EditingScenario::Corners()
{
    return AskEach<ObjectModel::Bend>(Elements(), [](const auto& bend) { return bend.GetControlPoint(); });
}

std::vector<double> EditingScenario::BendAngles()
{
    return AskEach<ObjectModel::Bend>(
        Elements(), [](const auto& bend) { return Kelvra::ToDegrees(bend.GetBendAngle()); });
}

}  // namespace Testing
