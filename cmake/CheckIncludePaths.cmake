# Wall 4 of TallyraLayers.cmake: no include names a path with `..`. Includes are written from
# the project root ("history/DrawHistory.h"); a `..` reaches past a layer's include folders
# into the tree (from a source in figures/, "../shell/TextFormat.h" is the shell's header,
# which the figures may not include), so it fails the build here, naming the file and line.
#   cmake -DROOT=project-root -DFILES=list-file -P CheckIncludePaths.cmake
# FILES holds one path a line.
file(STRINGS ${FILES} files)
set(found)
foreach(path ${files})
    if(NOT EXISTS ${path})
        continue()  # gone since the build was configured: the next configure drops it
    endif()
    file(READ ${path} text)
    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^\">\n]*[\">]" includes "${text}")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^\n?[ \t]*#[ \t]*include[ \t]*[<\"]([^\">\n]*)[\">]$" "\\1" named
               "${include}")
        if(NOT named MATCHES "(^|/)\\.\\.(/|$)")
            continue()
        endif()
        string(FIND "${text}" "${include}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}\n")
        list(LENGTH breaks line)
        if(include MATCHES "^\n")
            math(EXPR line "${line} + 1")
        endif()
        file(RELATIVE_PATH shown ${ROOT} ${path})
        list(APPEND found "${shown}:${line}: #include \"${named}\"")
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" text)
    message(FATAL_ERROR "an include names a path with .. (write it from the project root, "
                        "as \"history/DrawHistory.h\"):\n${text}")
endif()
