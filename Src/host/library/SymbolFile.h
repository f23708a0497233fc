#pragma once

#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/FourCC.h"
#include "host/core/Guid.h"
#include "host/library/LibPart.h"
#include "host/library/Lumo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Ferro {

/// Fails for an empty folder location, and for a name that would lead out of the folder.
ErrorCode AppendToLocal(Location& folder, std::string_view name);

}  // namespace Ferro

namespace FerroUtil {

/// A file that leaves no trace unless it is made permanent.
class ScratchFile {
public:
    explicit ScratchFile(Ferro::Location location) : location(std::move(location)) {}

    ErrorCode GetStatus() const;
    void Append(std::string_view bytes) { content += bytes; }
    /// Creates the file's folder as needed.
    ErrorCode MakePermanent() const;

private:
    Ferro::Location location;
    std::string content;
};

}  // namespace FerroUtil

/// A macro that the scripts of a part call.
struct SyCalledMacroItem {
    VM::UniString name;
    VM::UnID id;
};

namespace Partfil {

constexpr std::string_view FileExtension = ".vmo";
/// A script section that starts with this is UTF-8, and any other UTF-16.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr auto ErrSectionNotFound = static_cast<ErrorCode>(0x81050001);

enum class Section : std::uint32_t {
    Ancestry = VM::FourCC("ANCS"),
    Parameters = VM::FourCC("PARD"),
    MasterScript = VM::FourCC("1DSC"),
    Script2D = VM::FourCC("2DSC"),
    Script3D = VM::FourCC("3DSC"),
    PropertiesScript = VM::FourCC("PRSC"),
    InterfaceScript = VM::FourCC("UISC"),
    ParameterScript = VM::FourCC("VLSC"),
    Comment = VM::FourCC("CTXT"),
    CalledMacros = VM::FourCC("MCRS"),
    Drawing2D = VM::FourCC("2DDR"),
};

/// The file of a library part, in memory: an id, and the bytes of each section.
class SymbolFile {
public:
    /// An empty part with a fresh id.
    SymbolFile();
    /// The part that `Write` stored. Damaged bytes give a bad status.
    explicit SymbolFile(std::string_view stored);

    ErrorCode GetStatus() const { return status; }
    const VM::UnID& GetOwnUnID() const { return id; }
    bool IsPlaceable() const { return placeable; }
    void SetPlaceable(bool canBePlaced) { placeable = canBePlaced; }

    /// The view lasts until the section is next changed.
    std::optional<std::string_view> GetSectionDataRef(Section section) const;
    void SetSectionDataRef(Section section, std::string data) { sections[section] = std::move(data); }
    ErrorCode RemoveSection(Section section)
    {
        return sections.erase(section) ? NoError : ErrSectionNotFound;
    }

    /// The last ancestor is the part's parent.
    void SetAncestry(const Librix::AncestryInfo& ancestry);
    std::optional<Librix::AncestryInfo> GetAncestry() const;
    /// Stores the parameter section, with empty descriptions.
    ErrorCode SetParameters(const Lumo::ParameterBlock& parameters);

    ErrorCode Write(FerroUtil::ScratchFile& file) const;

private:
    VM::UnID id;
    std::map<Section, std::string> sections;
    ErrorCode status = NoError;
    bool placeable = false;
};

/// What the parameter section holds.
struct ParameterSection {
    Lumo::ParameterBlock variables;
    /// One for each parameter, each ended by a zero.
    std::u16string descriptions;
};

std::string MakeCalledMacrosSection(const VM::Array<SyCalledMacroItem>& macros);

}  // namespace Partfil

/// Replaces the section's content. The new variables share what they have in common with the former ones.
ErrorCode SplitSyParHandle(std::string_view data, Partfil::ParameterSection& section);
ErrorCode MakeSyParHdl(const Partfil::ParameterSection& section, std::string& data);

namespace Librix {

/// The part can be found at once: by its id, and by the file's name without the extension.
ErrorCode AddFileToLibrary(const Ferro::Location& file);

}  // namespace Librix
