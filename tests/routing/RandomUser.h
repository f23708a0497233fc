#pragma once

#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "geometry/BasicPoint.h"

namespace Panko {
struct PanelState;
}

namespace Testing {

/// Makes up the script of one route while it is played, so that each line suits what is on screen.
class RandomUser : public std::streambuf {
public:
    /// Where the model invites a route to start or end.
    struct Landmarks {
        std::vector<Kelvra::BasicPoint> freePorts;
        std::vector<Kelvra::BasicPoint> segmentMiddles;
    };

    RandomUser(std::mt19937& random, Landmarks landmarks) : random(random), landmarks(std::move(landmarks)) {}

    /// The lines so far, to be played again.
    const std::string& GetScript() const { return script; }

private:
    int_type underflow() override;

    /// Empty when the route is over.
    std::string NextAction();
    std::string AnswerDialog(const Panko::PanelState& dialog);
    std::string ContinueRoute();
    std::string ChangeSetting();
    std::string ClickSomewhere();
    std::string PointAt(const std::string& action, const Kelvra::BasicPoint& point);

    // The standard distributions differ between libraries, and a seed must mean the same everywhere.
    int Roll(std::size_t sides) { return static_cast<int>(random() % sides); }
    bool Chance(int percent) { return Roll(100) < percent; }
    template <class Item>
    Item OneOf(const std::vector<Item>& items)
    {
        return items[static_cast<std::size_t>(Roll(items.size()))];
    }

    std::mt19937& random;
    Landmarks landmarks;
    std::string script;
    std::string line;
    Kelvra::BasicPoint lastClick;
    int settingsToChange = 5;
    int actionsLeft = 14;
    bool started = false;
    bool clicked = false;
    bool dialogFilledIn = false;
};

}  // namespace Testing
