# Writes OUTPUT, a source file that holds FILES and hands them to the host when the module loads.
set(rows "")
foreach(file IN LISTS FILES)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    if(IS_ABSOLUTE ${file})  # made by the build, and found by its name alone
        get_filename_component(file ${file} NAME)
    endif()
    string(APPEND rows "    {\"${file}\", \"${escaped}\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"host/core/Resources.h\"

using namespace std::string_view_literals;

static constexpr VM::Resource Resources[] = {
${rows}};
static const VM::ResourceModule Module(Resources);
")
