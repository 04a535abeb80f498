# Builds the small project walls/ with the breach CASE of walls-cases/ added to it (its
# files, less their .in, put in place), in the folder WORK, and checks that the build fails
# naming what the breach included, or that the clean project (CASE clean) builds.
# Run by CTest (tests/layers/CMakeLists.txt).
set(named_clean "")
set(named_higher_header "high/High.h: No such file or directory")
set(named_qt_above_platform "QWidget: No such file or directory")
set(named_qt_face_above_platform "window/WindowQt.h: No such file or directory")
set(named_header_only "high/High.h: No such file or directory")
set(named_dotdot "low/Breach.cpp:1: #include \"../high/High.h\"")
# The header-only breach compiles where its layer's sources include it; only its own
# verification, in its layer's context, fails.
set(also_header_only "low/Breach.h.cxx")

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK}/src)
file(GLOB_RECURSE breach RELATIVE ${CASES}/${CASE} ${CASES}/${CASE}/*.in)
foreach(file ${breach})
    string(REGEX REPLACE "\\.in$" "" placed ${file})
    configure_file(${CASES}/${CASE}/${file} ${WORK}/src/${placed} COPYONLY)
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G ${GENERATOR}
                        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${COMPILER}
                        -DCMAKE_PREFIX_PATH=${PREFIX_PATH} -DTALLYRA_CMAKE=${TALLYRA_CMAKE}
                RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the walls project does not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -j 2
                RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(CASE STREQUAL clean)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "the walls project without a breach does not build:\n${output}")
    endif()
    message(STATUS "the walls project builds")
    return()
endif()
if(built EQUAL 0)
    message(FATAL_ERROR "the build does not refuse the breach ${CASE}:\n${output}")
endif()
foreach(text "${named_${CASE}}" ${also_${CASE}})
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the build failed, but not naming '${text}':\n${output}")
    endif()
endforeach()
message(STATUS "the build refuses the breach ${CASE}")
