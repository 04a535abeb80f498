# Compiles one source that includes HEADERS (a project header as "shell/TextFormat.h", a
# library's as <QWidget>) with the include folders of one layer's sources, syntax only, and
# checks that it compiles (EXPECT found) or fails on the header (EXPECT refused, one header).
# Run by CTest (tests/layers/CMakeLists.txt):
#   cmake -DCOMPILER=c++ -DINCLUDES="dir|dir" -DHEADERS="a/B.h;QWidget" -DEXPECT=found|refused
#         -DSOURCE=build/path.cpp -P CheckInclude.cmake
string(REPLACE "|" ";" include_dirs "${INCLUDES}")
# Position-independent code, as every target of the build compiles: Qt refuses any other.
set(flags -std=c++20 -fsyntax-only -fPIC)
foreach(dir ${include_dirs})
    list(APPEND flags -I${dir})
endforeach()

set(text "")
foreach(header ${HEADERS})
    if(header MATCHES "/")
        string(APPEND text "#include \"${header}\"\n")
    else()
        string(APPEND text "#include <${header}>\n")
    endif()
endforeach()
file(WRITE ${SOURCE} "${text}")

execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE} RESULT_VARIABLE result
                ERROR_VARIABLE errors)
if(EXPECT STREQUAL found)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "an include the layer may make does not compile:\n${text}\n${errors}")
    endif()
    message(STATUS "the layer includes ${HEADERS}")
    return()
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "a forbidden include of ${HEADERS} compiles: the layer sees more than "
                        "the layout table lets it")
endif()
string(FIND "${errors}" "${HEADERS}: No such file or directory" named)
if(named EQUAL -1)
    message(FATAL_ERROR "the forbidden include failed, but not for want of ${HEADERS}:\n${errors}")
endif()
message(STATUS "the layer cannot include ${HEADERS}")
