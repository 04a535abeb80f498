# Compiles two tiny sources with the include folders of one layer (syntax only: nothing is
# written): one that includes a header of a layer it links must compile, one that includes
# a header of a layer above it must fail on that header. Run by CTest:
#   cmake -DCOMPILER=... -DINCLUDES="dir|dir" -DALLOWED=file -DFORBIDDEN=file
#         -DHEADER=shell/TextFormat.h -P CheckIncludes.cmake
string(REPLACE "|" ";" include_dirs "${INCLUDES}")
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${include_dirs})
    list(APPEND flags -I${dir})
endforeach()

execute_process(COMMAND ${COMPILER} ${flags} ${ALLOWED}
                RESULT_VARIABLE allowed_result ERROR_VARIABLE allowed_error)
if(NOT allowed_result EQUAL 0)
    message(FATAL_ERROR "an allowed include does not compile:\n${allowed_error}")
endif()

execute_process(COMMAND ${COMPILER} ${flags} ${FORBIDDEN}
                RESULT_VARIABLE forbidden_result ERROR_VARIABLE forbidden_error)
if(forbidden_result EQUAL 0)
    message(FATAL_ERROR "a forbidden include of ${HEADER} compiles: the layer sees more than it links")
endif()
string(FIND "${forbidden_error}" "${HEADER}" named)
if(named EQUAL -1)
    message(FATAL_ERROR "the forbidden include failed, but not on ${HEADER}:\n${forbidden_error}")
endif()
message(STATUS "the layer cannot include ${HEADER}")
