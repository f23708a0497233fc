#include "standin/script/Transcript.h"

#include "host/core/Log.h"
#include "standin/core/Host.h"

#include <fmt/format.h>

#include <sstream>

#include <cstdint>
#include <map>
#include <ostream>
#include <unordered_map>

namespace Standin {
namespace {

constexpr std::string_view EraseLine = "\r\033[K";

/// Counts whole elements: a change to something that an element owns is a change to that element.
std::string Summarize(const std::vector<Change>& changes)
{
    // A deleted object has left its owner, which may be gone too.
    std::unordered_map<std::uint64_t, Ledra::Ref<Ledra::Object>> formerOwners;
    for (const Change& change : changes)
        if (!change.formerOwner.IsNull())
            formerOwners.emplace(change.object.GetCreationNumber(), change.formerOwner);
    const auto ownerOf = [&](const Ledra::Ref<Ledra::Object>& object) {
        if (auto owner = Ledra::GetOwnerObject(object); !owner.IsNull()) return owner;
        const auto former = formerOwners.find(object.GetCreationNumber());
        return former == formerOwners.end() ? Ledra::Ref<Ledra::Object>(nullptr) : former->second;
    };

    // By creation number, which is found without reaching into the other elements.
    std::unordered_map<std::uint64_t, Change::Kind> roots;
    for (const Change& change : changes) {
        auto root = change.object;
        for (auto owner = ownerOf(root); !owner.IsNull(); owner = ownerOf(root)) root = owner;
        if (root != change.object)
            roots.try_emplace(root.GetCreationNumber(), Change::Kind::Modified);
        else if (root.GetClassInfo()->GetProperty() != VM::ClassProperty::SharedWork)
            roots[root.GetCreationNumber()] = change.kind;
    }

    std::map<Change::Kind, int> counts;
    for (const auto& [root, kind] : roots) ++counts[kind];
    return fmt::format("{} created, {} changed, {} deleted", counts[Change::Kind::Created],
                       counts[Change::Kind::Modified], counts[Change::Kind::Deleted]);
}

}  // namespace

void Transcript::Print(std::string_view line)
{
    std::ostream* out = Host::Current().GetOptions().transcript;
    if (!out) return;
    if (std::exchange(progressShown, false)) *out << EraseLine;
    *out << line << std::endl;
}

bool Transcript::IsShown() const
{
    return Host::Current().GetOptions().transcript != nullptr;
}

void Transcript::Alert(std::string title, std::string text)
{
    Print(fmt::format("alert: {}: {}", title, text));
    alerts.push_back({std::move(title), std::move(text)});
}

void Transcript::Status(std::string text)
{
    if (text != status && !text.empty()) Print("status: " + text);
    status = std::move(text);
}

void Transcript::Report(std::string text)
{
    std::erase(text, '\r');
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Print("report: " + line);
        report.push_back(line.erase(0, line.find_first_not_of('\t')));
    }
}

void Transcript::Step(std::string_view verb, std::string_view name, const std::vector<Change>& changes)
{
    if (Host::Current().GetOptions().transcript)
        Print(fmt::format("{}: {} ({})", verb, name, Summarize(changes)));
}

void Transcript::Progress(std::string_view text)
{
    const HostOptions& options = Host::Current().GetOptions();
    if (!options.transcript || !options.terminal) return;
    *options.transcript << EraseLine << text << std::flush;
    progressShown = !text.empty();
}

}  // namespace Standin

void VM::WriteReport(std::string_view line)
{
    Standin::RunState<Standin::Transcript>().Report(std::string(line));
}

void VM::FastLogger::Warn(std::string_view topic, std::string_view text)
{
    Standin::RunState<Standin::Transcript>().Print(fmt::format("log: {}: {}", topic, text));
}
