/*
 * Checks the dialog that picks width, height and shape for resizing ports, and how the domain
 * limits the shapes on offer. The tests may preset the remembered settings, then script the dialog
 * and compare what it hands back. Resize stores the choice in the preferences, while Cancel leaves
 * them as they were.
 */
#include "addon/SolvanePreferences.h"
#include "tests/support/Scenario.h"
#include "ui/preferences/PortResizeDlg.h"

#include <optional>

namespace {

using Topology::Domain;
using Topology::Shape;
using UI::PortResizeSettings;

class PortResizeDialog : public Testing::Scenario {
protected:
    // Returns a reference into the shared preferences, so a test can also write through it before
    // the dialog opens.
    static PortResizeSettings& Remembered()
    {
        return AddOn::SolvanePreferences::Instance().GetPortResizeSettings();
    }

    /// Runs the dialog for a path of the domain; the settings it hands back after "Resize".
    std::optional<PortResizeSettings> Choose(Domain domain, const std::string& script)
    {
        std::optional<PortResizeSettings> chosen;
        Run("probe\n" + script, {[&] {
                UI::PortResizeDlg dialog(domain);
                if (dialog.Invoke()) chosen = dialog.GetSettings();
            }});
        return chosen;
    }

    std::string Shown() const
    {
        const std::string text = TranscriptText();
        return text.substr(text.rfind("items of the dialog"));
    }
};

TEST_F(PortResizeDialog, APipeIsAlwaysResizedRound)
{
    // The listing is taken before the width is entered and therefore still has the height 0.500;
    // afterwards the height follows the width to 0.2.
    const auto chosen = Choose(Domain::Pipe, "show\nset Width 0.2\npress Resize");
    EXPECT_THAT(Shown(), testing::ContainsRegex("4  Rectangular +off +disabled"));
    EXPECT_THAT(Shown(), testing::ContainsRegex("5  Circular +on +enabled"));
    EXPECT_THAT(Shown(), testing::ContainsRegex("7  Main dimensions +image 9006"));
    EXPECT_THAT(Shown(), testing::ContainsRegex("9  Height +0.500 +disabled"));
    // The optional is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (PortResizeSettings{.width = 0.2, .height = 0.2, .shape = Shape::Circle}));
    EXPECT_EQ(Remembered(), *chosen);
}

TEST_F(PortResizeDialog, ACableCarrierIsAlwaysRectangular)
{
    // A remembered shape the domain does not allow must give way to the rectangle.
    Remembered().shape = Shape::Oval;
    const auto chosen = Choose(Domain::CableCarrier, "show\nset Height 0.1\npress Resize");
    EXPECT_THAT(Shown(), testing::ContainsRegex("6  Oval +off +disabled"));
    EXPECT_EQ(chosen, (PortResizeSettings{.width = 0.8, .height = 0.1, .shape = Shape::Rectangle}));
}

TEST_F(PortResizeDialog, ARoundDuctTakesItsHeightFromItsWidthAtOnce)
{
    Remembered().shape = Shape::Oval;
    // Item 10 sets the width to 0.4, and pressing Circular copies it to the height before Resize,
    // as the listing in between shows.
    const auto chosen = Choose(Domain::Duct, R"(choose 10 0.400
                                                press Circular
                                                show
                                                press Resize)");
    EXPECT_THAT(Shown(), testing::ContainsRegex("9  Height +0.400 +disabled"));
    EXPECT_EQ(chosen, (PortResizeSettings{.width = 0.4, .height = 0.4, .shape = Shape::Circle}));
}

TEST_F(PortResizeDialog, CancelForgetsWhatWasChosen)
{
    EXPECT_EQ(Choose(Domain::Duct, "press Oval\nset Width 0.3\ncancel"), std::nullopt);
    // Relies on the test starting with default preferences, since other tests here change the
    // remembered settings.
    EXPECT_EQ(Remembered(), PortResizeSettings());
}

}  // namespace
