#include "standin/interaction/dialogs/Layout.h"

#include "host/core/Resources.h"
#include "host/dialogs/Commands.h"
#include "standin/interaction/dialogs/ItemState.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Standin {

namespace {

using Panko::ItemKind;

const std::map<std::string, ItemKind> Kinds{
    {"button", ItemKind::Button},       {"check", ItemKind::Check},
    {"radio", ItemKind::Radio},         {"radiomenu", ItemKind::RadioMenu},
    {"length", ItemKind::Number},       {"angle", ItemKind::Number},
    {"edit", ItemKind::Edit},           {"popup", ItemKind::PopUp},
    {"menu", ItemKind::Menu},           {"layers", ItemKind::Layers},
    {"list", ItemKind::List},           {"attributes", ItemKind::Attributes},
    {"text", ItemKind::Text},           {"group", ItemKind::Group},
    {"separator", ItemKind::Separator}, {"icon", ItemKind::Icon},
    {"progress", ItemKind::Progress},
};

/// One line of a dialog resource, read from left to right.
class Line {
public:
    explicit Line(const std::string& text) : words(text) { words.imbue(std::locale::classic()); }

    bool HasMore() { return !(words >> std::ws).eof(); }

    template <class T>
    T Read()
    {
        T value{};
        if (!(words >> value)) Fail();
        return value;
    }

    std::string ReadText()
    {
        std::string text;
        if (!(words >> std::quoted(text, '"', /*escape=*/'\0'))) Fail();
        for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1))
            text.replace(at, 2, 1, text[at + 1] == 'r' ? '\r' : '\n');
        return text;
    }

    [[noreturn]] void Fail() const
    {
        throw std::invalid_argument("malformed dialog resource: " + words.str());
    }

private:
    std::istringstream words;
};

std::vector<Line> ReadLines(int resourceId)
{
    const std::optional<std::string_view> content = VM::FindResource("dialogs", resourceId);
    if (!content) throw std::out_of_range("the module has no dialog resource " + std::to_string(resourceId));

    std::vector<Line> lines;
    std::istringstream stream{std::string(*content)};
    for (std::string text; std::getline(stream, text);)
        if (!text.empty() && text.front() != '#') lines.emplace_back(text);
    return lines;
}

void ReadHeading(Line& line, Panko::PanelState& panel)
{
    if (line.Read<std::string>() != "dialog") line.Fail();
    panel.title = line.ReadText();
    panel.minimumWidth = panel.frame.width = line.Read<int>();
    panel.minimumHeight = panel.frame.height = line.Read<int>();
    panel.resizable = line.HasMore() && line.Read<std::string>() == "resizable";
}

void ReadOption(Line& line, Panko::ItemState& item)
{
    const auto option = line.Read<std::string>();
    if (option == "text") {
        item.caption = line.ReadText();
    } else if (option == "tooltip") {
        item.tooltip = line.ReadText();
    } else if (option == "labels") {
        item.labelledItem = line.Read<int>();
    } else if (option == "group") {
        item.group = line.Read<int>();
    } else if (option == "image") {
        item.imageId = line.Read<int>();
    } else if (option == "limit") {
        item.characterLimit = line.Read<std::size_t>();
    } else if (option == "range") {
        item.minimum = line.Read<double>();
        item.maximum = line.Read<double>();
        item.value = std::clamp(0.0, item.minimum, item.maximum);
    } else if (option == "entries") {
        while (line.HasMore()) item.entries.push_back({.texts = {line.ReadText()}});
        item.selected = 1;
    } else {
        line.Fail();
    }
}

void ReadItem(Line& line, Panko::PanelState& panel)
{
    const int number = line.Read<int>();
    const auto kind = Kinds.find(line.Read<std::string>());
    if (kind == Kinds.end()) line.Fail();

    const auto item = panel.AddItem(kind->second, number,
                                    {line.Read<int>(), line.Read<int>(), line.Read<int>(), line.Read<int>()});
    if (kind->first == "angle") item->format = Panko::NumberFormat::Angle;
    while (line.HasMore()) ReadOption(line, *item);
}

}  // namespace

void LoadLayout(int layoutId, Panko::PanelState& panel)
{
    std::vector<Line> lines = ReadLines(layoutId);
    ReadHeading(lines.at(0), panel);
    for (std::size_t i = 1; i < lines.size(); ++i) ReadItem(lines[i], panel);
}

}  // namespace Standin

Panko::CommandTable Panko::ReadCommandResource(int resourceId)
{
    CommandTable table;
    for (auto& line : Standin::ReadLines(resourceId)) {
        const auto command = line.Read<Command>();
        table[command] = {.text = line.ReadText(), .explanation = line.ReadText()};
    }
    return table;
}
