#pragma once

#include <cstdint>

// What the service interfaces name but do not need to see.

namespace VM {
class Guid;
class IChannel;
class OChannel;
struct UnID;
enum class PlatformSign : std::uint16_t;
}  // namespace VM

namespace Ledra {
template <class T>
class Ref;
template <class T>
class ConstRef;
class Delta;
class IdSpace;
}  // namespace Ledra

namespace Elvo {
class ElementDatabase;
class GeneralElem;
class Project;
class SelElemTable;
class Tool;
enum class ElementType : std::int16_t;
}  // namespace Elvo

namespace BexelElem {
class Symb;
class SymbDefault;
}  // namespace BexelElem

namespace Librix {
class LibrarySet;
}

namespace Lumo {
class ParameterBlock;
}

namespace Partfil {
class SymbolFile;
}

class NeigData;
class NeigStore;
