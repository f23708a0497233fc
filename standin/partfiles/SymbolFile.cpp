#include "host/library/SymbolFile.h"

#include "host/core/AnsiText.h"
#include "host/core/Channel.h"
#include "standin/elements/parameters/ParameterStream.h"

#include <filesystem>
#include <span>
#include <system_error>

namespace {

constexpr std::uint32_t FileSignature = VM::FourCC("TRAP");  // "PART" as it lies in the file's first bytes
constexpr std::uint16_t FileVersion = 1;
constexpr std::uint16_t ParameterSectionVersion = 1;
constexpr std::size_t StoredUnIDSize = 32;

std::string BytesOf(const VM::OMemChannel& channel)
{
    return {reinterpret_cast<const char*>(channel.GetData().data()), channel.GetData().size()};
}

VM::IMemChannel ChannelOver(std::string_view bytes)
{
    return VM::IMemChannel(std::as_bytes(std::span(bytes)));
}

}  // namespace

ErrorCode Ferro::AppendToLocal(Location& folder, std::string_view name)
{
    using namespace std::string_view_literals;
    if (folder.empty() || name.empty() || name == "." || name == "..") return ErrParam;
    if (name.find_first_of("/\\\0"sv) != name.npos) return ErrParam;
    folder /= name;
    return NoError;
}

ErrorCode FerroUtil::ScratchFile::GetStatus() const
{
    std::error_code error;
    return location.has_filename() && !std::filesystem::is_directory(location, error) ? NoError : ErrIO;
}

ErrorCode FerroUtil::ScratchFile::MakePermanent() const
{
    std::error_code error;
    if (location.has_parent_path()) std::filesystem::create_directories(location.parent_path(), error);
    return error ? ErrIO : Ferro::File(location).Write(content);
}

namespace Partfil {

SymbolFile::SymbolFile() : id{VM::Guid::Generate(), VM::Guid::Generate()} {}

SymbolFile::SymbolFile(std::string_view stored)
{
    VM::IMemChannel channel = ChannelOver(stored);
    std::uint32_t signature = 0;
    std::uint16_t version = 0;
    channel.ReadAll(signature, version, id.main, id.revision, placeable);
    if (signature != FileSignature || version != FileVersion) channel.Fail(ErrBadData);

    std::uint32_t count = 0;
    channel.ReadCount(count);
    for (; count > 0 && channel.GetStatus() == NoError; --count) {
        Section section{};
        channel.Read(section);
        channel.Read(sections[section]);
    }
    status = channel.GetStatus();
}

std::optional<std::string_view> SymbolFile::GetSectionDataRef(Section section) const
{
    const auto found = sections.find(section);
    if (found == sections.end()) return std::nullopt;
    return found->second;
}

void SymbolFile::SetAncestry(const Librix::AncestryInfo& ancestry)
{
    VM::OMemChannel channel;
    channel.WriteAll(ancestry.isTemplate, static_cast<std::uint32_t>(ancestry.ancestors.size()));
    for (const VM::UnID& ancestor : ancestry.ancestors) channel.WriteAll(ancestor.main, ancestor.revision);
    SetSectionDataRef(Section::Ancestry, BytesOf(channel));
}

std::optional<Librix::AncestryInfo> SymbolFile::GetAncestry() const
{
    VM::IMemChannel channel = ChannelOver(GetSectionDataRef(Section::Ancestry).value_or(""));
    Librix::AncestryInfo ancestry;
    std::uint32_t count = 0;
    if (channel.Read(ancestry.isTemplate) || channel.ReadCount(count, StoredUnIDSize)) return std::nullopt;

    ancestry.ancestors.resize(count);
    for (VM::UnID& ancestor : ancestry.ancestors) channel.ReadAll(ancestor.main, ancestor.revision);
    return ancestry;
}

ErrorCode SymbolFile::SetParameters(const Lumo::ParameterBlock& parameters)
{
    std::string data;
    if (const ErrorCode error = MakeSyParHdl({parameters, std::u16string(parameters.Count(), u'\0')}, data))
        return error;
    SetSectionDataRef(Section::Parameters, std::move(data));
    return NoError;
}

ErrorCode SymbolFile::Write(FerroUtil::ScratchFile& file) const
{
    if (status != NoError) return status;

    VM::OMemChannel channel;
    channel.WriteAll(FileSignature, FileVersion, id.main, id.revision, placeable,
                     static_cast<std::uint32_t>(sections.size()));
    for (const auto& [section, data] : sections)
        if (const ErrorCode error = channel.WriteAll(section, data)) return error;
    file.Append(BytesOf(channel));
    return NoError;
}

std::string MakeCalledMacrosSection(const VM::Array<SyCalledMacroItem>& macros)
{
    VM::OMemChannel channel;
    channel.Write(static_cast<std::uint32_t>(macros.size()));
    for (const auto& [name, id] : macros) channel.WriteAll(name, id.main, id.revision);
    return BytesOf(channel);
}

}  // namespace Partfil

ErrorCode SplitSyParHandle(std::string_view data, Partfil::ParameterSection& section)
{
    VM::IMemChannel channel = ChannelOver(data);
    std::uint16_t version = 0;
    std::uint16_t spare = 0;
    if (channel.ReadAll(version, spare) || version != ParameterSectionVersion) return ErrBadData;
    if (const ErrorCode error = Standin::ReadParameters(channel, section.variables)) return error;

    std::string descriptions;
    channel.Read(descriptions);
    section.descriptions = VM::Utf16FromBytes(descriptions);
    return channel.GetStatus();
}

ErrorCode MakeSyParHdl(const Partfil::ParameterSection& section, std::string& data)
{
    VM::OMemChannel channel;
    channel.WriteAll(ParameterSectionVersion, std::uint16_t{0});
    if (const ErrorCode error = Standin::WriteParameters(channel, section.variables)) return error;
    if (const ErrorCode error = channel.Write(VM::Utf16ToBytes(section.descriptions))) return error;
    data = BytesOf(channel);
    return NoError;
}
