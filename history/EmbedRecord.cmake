# Turns the record CSV into a C++ source holding it as a byte array.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from history/data/draws.csv; do not edit.\n#include <cstddef>\n#include <string_view>\nnamespace history {\nnamespace {\nconst unsigned char kRecordBytes[] = {\n${bytes}0x00};\n}\nstd::string_view BuiltInRecordText() {\n    return {reinterpret_cast<const char*>(kRecordBytes), ${size}};\n}\n}  // namespace history\n")
