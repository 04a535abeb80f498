# Run by CPack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS): takes the
# sections no installed binary needs (.comment, .note) out of every program in the package,
# as Debian's dh_strip does.
find_program(TALLYRA_STRIP NAMES strip REQUIRED)
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no program staged under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program ${programs})
    execute_process(COMMAND ${TALLYRA_STRIP} --remove-section=.comment --remove-section=.note
                            ${program}
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
        message(FATAL_ERROR "cannot strip ${program}")
    endif()
endforeach()
