# The layers and the walls the build keeps between them. A layer is a folder: a static
# library of its sources whose headers are given to the layers above through an include
# folder of its own, and nothing else of the tree is. Four walls:
#   1. A layer sees its own headers and those of the layers it links (DEPENDS), never the
#      project root, so a header of any other layer is not found where its sources compile.
#   2. Every header is compiled on its own in its layer's context (a header set verified by
#      CMake), so a header that only other headers include keeps the wall too.
#   3. A layer may keep a face of headers that carry the types of a library it links
#      privately (the platform's Qt face): only what links `NAME_qt` sees them, and the
#      library's own headers are found only there.
#   4. No include names a path with `..` (CheckIncludePaths.cmake), which would reach past
#      the include folders into the tree itself.
# Includes are written from the project root: "history/DrawHistory.h".
include_guard(GLOBAL)

# An include folder that gives one source folder whole (for the program, the benchmarks and
# the tests, which are no layers): a folder in the build holding a link, named as the source
# folder is named from the project root, to that folder. `folder` is relative to the project
# root; the include folder is returned in `out`.
function(tallyra_include_folder out folder)
    set(include_dir ${PROJECT_BINARY_DIR}/include/${folder})
    get_filename_component(link_parent ${include_dir}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
    set(${out} ${include_dir} PARENT_SCOPE)
endfunction()

# An include folder `name` in the build that holds, under the name of source folder `folder`,
# a link to each of the headers named after it (file names in that folder) and nothing else.
# Made anew at each configure, so a header moved or gone is no longer found. The folder is
# returned in `out`, the links (the header set's files) in `out_LINKS`.
function(tallyra_header_links out name folder)
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${include_dir})
    file(MAKE_DIRECTORY ${include_dir}/${folder})
    set(links)
    foreach(header ${ARGN})
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${header})
            message(FATAL_ERROR "${folder}/${header} is named in the build but does not exist")
        endif()
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header}
             ${include_dir}/${folder}/${header} SYMBOLIC)
        list(APPEND links ${include_dir}/${folder}/${header})
    endforeach()
    set(${out} ${include_dir} PARENT_SCOPE)
    set(${out}_LINKS ${links} PARENT_SCOPE)
endfunction()

# The header set of `target` (`scope` PUBLIC or INTERFACE): the headers linked in
# `include_dir`, which becomes the target's include folder, each compiled on its own in the
# context of what links the target (wall 2). The build's `tallyra_walls` target builds the
# verifications.
function(tallyra_header_set target scope include_dir)
    if(NOT ARGN)
        return()
    endif()
    target_sources(${target} ${scope} FILE_SET HEADERS BASE_DIRS ${include_dir} FILES ${ARGN})
    # The headers are C++20 wherever they are compiled, their verification included.
    target_compile_features(${target} ${scope} cxx_std_20)
    set_target_properties(${target} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
    set_property(GLOBAL APPEND PROPERTY TALLYRA_VERIFIED_TARGETS ${target})
endfunction()

# tallyra_layer(NAME [DEPENDS targets...] [PRIVATE_DEPENDS targets...]
#               [EXTRA_SOURCES files...] [QT_FACE headers...] [QT_FACE_DEPENDS targets...])
# The layer of the current source folder: a static library of its *.cpp (and EXTRA_SOURCES;
# an interface library while it has none), its headers in an include folder of their own,
# linking DEPENDS for itself and for what links it and PRIVATE_DEPENDS for its own sources
# only. QT_FACE names the headers that carry the types of a PRIVATE_DEPENDS library: they go
# into the interface library NAME_qt (linking the layer and QT_FACE_DEPENDS), which only the
# program's wiring and the tests link; the layer's own sources see both faces.
function(tallyra_layer name)
    cmake_parse_arguments(LAYER "" "" "DEPENDS;PRIVATE_DEPENDS;EXTRA_SOURCES;QT_FACE;QT_FACE_DEPENDS"
                          ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB header_paths CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(headers)
    foreach(path ${header_paths})
        get_filename_component(header ${path} NAME)
        list(APPEND headers ${header})
    endforeach()
    foreach(header ${LAYER_QT_FACE})
        if(NOT header IN_LIST headers)
            message(FATAL_ERROR "${folder}/${header}, named in the Qt face, does not exist")
        endif()
    endforeach()
    list(REMOVE_ITEM headers ${LAYER_QT_FACE})
    tallyra_header_links(include_dir ${folder} ${folder} ${headers})

    if(sources OR LAYER_EXTRA_SOURCES)
        add_library(${name} STATIC ${sources} ${LAYER_EXTRA_SOURCES})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${include_dir})
    target_link_libraries(${name} ${scope} ${LAYER_DEPENDS})
    if(LAYER_PRIVATE_DEPENDS)
        target_link_libraries(${name} PRIVATE ${LAYER_PRIVATE_DEPENDS})
    endif()
    tallyra_header_set(${name} ${scope} ${include_dir} ${include_dir_LINKS})

    if(LAYER_QT_FACE)
        tallyra_header_links(face_dir ${folder}-qt ${folder} ${LAYER_QT_FACE})
        add_library(${name}_qt INTERFACE)
        target_include_directories(${name}_qt INTERFACE ${face_dir})
        target_link_libraries(${name}_qt INTERFACE ${name} ${LAYER_QT_FACE_DEPENDS})
        tallyra_header_set(${name}_qt INTERFACE ${face_dir} ${face_dir_LINKS})
        target_include_directories(${name} PRIVATE ${face_dir})
    endif()

    if(TARGET tallyra_include_paths)
        add_dependencies(${name} tallyra_include_paths)
    endif()
    set_property(GLOBAL APPEND PROPERTY TALLYRA_CHECKED_FILES ${sources} ${header_paths})
endfunction()

# One header of another layer that layer `name` includes without linking that layer (an
# interface the layer implements): an include folder holding a link to that header alone, one
# folder for each such header, so a layer may name several.
function(tallyra_layer_header name header)
    get_filename_component(folder ${header} DIRECTORY)
    get_filename_component(file ${header} NAME)
    get_filename_component(stem ${header} NAME_WE)
    tallyra_header_links(include_dir ${name}-headers-${stem} ${folder} ${file})
    target_include_directories(${name} PUBLIC ${include_dir})
endfunction()

# The start of the walls: the check of wall 4, which every layer made after it waits for.
# Call it before the layers.
function(tallyra_begin_walls)
    set(stamp ${PROJECT_BINARY_DIR}/include-paths.checked)
    add_custom_target(tallyra_include_paths DEPENDS ${stamp})
endfunction()

# The end of the walls, after every layer and every other folder whose sources the check of
# wall 4 reads (`FOLDERS`, relative to the project root, each read with its subfolders):
# the check itself, and the target `tallyra_walls`, part of the default build, that builds
# every layer's header verification.
function(tallyra_end_walls)
    cmake_parse_arguments(WALLS "" "" "FOLDERS" ${ARGN})
    get_property(files GLOBAL PROPERTY TALLYRA_CHECKED_FILES)
    foreach(folder ${WALLS_FOLDERS})
        file(GLOB_RECURSE more CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
             ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND files ${more})
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    set(list_file ${PROJECT_BINARY_DIR}/include-paths.files)
    string(REPLACE ";" "\n" lines "${files}")
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n")
    set(stamp ${PROJECT_BINARY_DIR}/include-paths.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFILES=${list_file}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludePaths.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${list_file} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludePaths.cmake
        COMMENT "Checking that no include names a path with .."
        VERBATIM)

    add_custom_target(tallyra_walls ALL)
    get_property(verified GLOBAL PROPERTY TALLYRA_VERIFIED_TARGETS)
    foreach(target ${verified})
        add_dependencies(tallyra_walls ${target}_verify_interface_header_sets)
    endforeach()
endfunction()
