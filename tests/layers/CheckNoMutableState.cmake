# cmake -DOBJDUMP=... -DLIBRARY=lib.a -P CheckNoMutableState.cmake
# Fails when the library keeps a variable of its own at namespace scope that it could change:
# an object in a writable section (.data, .bss, not the read-only-after-relocation
# .data.rel.ro). A function's own static (a name with "()::", such as a counter of revisions
# or a table computed once) is the function's business and allowed; so are the compiler's and
# the sanitizers' own objects.
execute_process(COMMAND ${OBJDUMP} -t -C ${LIBRARY} OUTPUT_VARIABLE table RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(found)
foreach(line ${lines})
    if(NOT line MATCHES " O (\\.data|\\.bss)(\\.[^ \t]*)?[ \t]+[0-9a-f]+[ \t]+(.*)$")
        continue()
    endif()
    set(section "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_3}")
    if(section MATCHES "^\\.data\\.rel\\.ro" OR section MATCHES "DW\\.ref\\." OR
       name MATCHES "\\(\\)::" OR name MATCHES "\\)::[A-Za-z_]" OR name MATCHES "^(\\.hidden )?_+(odr_)?(asan|ubsan|sancov)")
        continue()
    endif()
    list(APPEND found "${name} (${section})")
endforeach()
if(found)
    string(REPLACE ";" "\n  " shown "${found}")
    message(FATAL_ERROR "${LIBRARY} keeps state that can change at namespace scope:\n  ${shown}")
endif()
message(STATUS "${LIBRARY}: no state that can change at namespace scope")
