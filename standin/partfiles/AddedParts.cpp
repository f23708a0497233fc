// The parts that join the library from files. A saved project carries a copy of each that it made or uses, so
// it opens anywhere, with or without the files.

#include "standin/partfiles/AddedParts.h"

#include "host/core/Channel.h"
#include "host/elements/Symb.h"
#include "host/library/SymbolFile.h"
#include "standin/core/Host.h"
#include "standin/database/ProjectFile.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/library/PartLibrary.h"
#include "standin/library/PartParameters.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Standin {
namespace {

/// A part file that has proved usable.
struct AddedPart {
    Part::Identity identity;
    Lumo::ParameterBlock defaults;
    std::string script3D;
    std::string stored;
};

/// Of the run: the bytes of every added part, by its main GUID.
struct StoredParts {
    std::map<VM::Guid, std::string> bytes;
};

/// Of a project.
struct OwnParts {
    std::set<VM::Guid> mainGuids;
    /// Read from the project's file, and kept out of the library while that can still be refused.
    std::vector<AddedPart> waiting;
};

bool HasRowForEachPort(const Lumo::ParameterBlock& block)
{
    const PartParameters parameters(block, {});
    return parameters.Number(Parameter::PortCount) == parameters.GetPortCount();
}

std::optional<AddedPart> ReadPart(std::string name, std::string stored)
{
    const Partfil::SymbolFile file(stored);
    const std::optional<Librix::AncestryInfo> ancestry = file.GetAncestry();
    if (file.GetStatus() != NoError || file.GetOwnUnID().main.IsNull()) return std::nullopt;
    if (!ancestry || ancestry->ancestors.empty()) return std::nullopt;
    const Part* parent = PartLibrary::Get().FindById(ancestry->ancestors.back());
    if (!parent) return std::nullopt;

    Partfil::ParameterSection section{parent->GetDefaultParameters()};
    if (SplitSyParHandle(file.GetSectionDataRef(Partfil::Section::Parameters).value_or(""), section) !=
        NoError)
        return std::nullopt;
    if (!HasRowForEachPort(section.variables)) return std::nullopt;
    parent->Regenerate(section.variables);

    return AddedPart{{file.GetOwnUnID(), parent->GetId(), std::move(name), file.IsPlaceable()},
                     std::move(section.variables),
                     std::string(file.GetSectionDataRef(Partfil::Section::Script3D).value_or("")),
                     std::move(stored)};
}

/// False when the library has a part of that main GUID already.
bool JoinLibrary(AddedPart part)
{
    const VM::Guid mainGuid = part.identity.id.main;
    if (!PartLibrary::Get().Add(std::move(part.identity), std::move(part.defaults), part.script3D))
        return false;
    RunState<StoredParts>().bytes[mainGuid] = std::move(part.stored);
    return true;
}

/// The part also becomes one of the current project's own.
bool AddToLibrary(AddedPart part)
{
    ProjectState<OwnParts>().mainGuids.insert(part.identity.id.main);
    return JoinLibrary(std::move(part));
}

ErrorCode WriteParts(VM::OChannel& channel)
{
    const auto& stored = RunState<StoredParts>().bytes;
    std::set<VM::Guid> wanted = ProjectState<OwnParts>().mainGuids;
    for (const auto& element : ModelDatabase::Get().GetElements(Elvo::ElementType::Symb))
        wanted.insert(Ledra::DynamicCast<BexelElem::Symb>(element)->GetLibPartId().GetUnId().main);
    std::erase_if(wanted, [&](const VM::Guid& mainGuid) { return !stored.contains(mainGuid); });

    channel.Write(static_cast<std::uint32_t>(wanted.size()));
    for (const Part& part : PartLibrary::Get().GetParts()) {
        if (!wanted.contains(part.GetId().main)) continue;
        if (const ErrorCode error = channel.WriteAll(part.GetName(), stored.at(part.GetId().main)))
            return error;
    }
    return NoError;
}

ErrorCode ReadPartList(VM::IChannel& channel, std::vector<AddedPart>& parts)
{
    std::uint32_t count = 0;
    for (channel.ReadCount(count); count > 0; --count) {
        std::string name;
        std::string stored;
        if (const ErrorCode error = channel.ReadAll(name, stored)) return error;
        std::optional<AddedPart> part = ReadPart(std::move(name), std::move(stored));
        if (!part) return ErrBadData;
        parts.push_back(std::move(*part));
    }
    return channel.GetStatus();
}

ErrorCode ReadParts(VM::IChannel& channel)
{
    return ReadPartList(channel, ProjectState<OwnParts>().waiting);
}

void AddWaitingParts()
{
    for (AddedPart& part : std::exchange(ProjectState<OwnParts>().waiting, {})) AddToLibrary(std::move(part));
}

const FileSections sections{{"parts", &WriteParts, &ReadParts, -1}};
const StageHooks hooks{{Stage::ProjectOpened, &AddWaitingParts, /*order=*/-100}};

}  // namespace

bool AddPartsOfOtherProject(const VM::Bytes& section)
{
    std::vector<AddedPart> parts;
    VM::IMemChannel channel(section);
    if (ReadPartList(channel, parts) != NoError) return false;
    // Only those that its elements use become parts of this project, as any part it uses.
    for (AddedPart& part : parts) JoinLibrary(std::move(part));
    return true;
}

}  // namespace Standin

ErrorCode Librix::AddFileToLibrary(const Ferro::Location& file)
{
    std::optional<std::string> stored = Ferro::File(file).Read();
    if (!stored) return ErrNotFound;
    auto part = Standin::ReadPart(file.stem().string(), std::move(*stored));
    return part && Standin::AddToLibrary(std::move(*part)) ? NoError : ErrBadData;
}
