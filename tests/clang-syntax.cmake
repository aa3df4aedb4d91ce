# Reads the build's compile_commands.json and writes, for every source file
# of the project (not what the build generates), one line: the folder the
# compiler runs in, a tab, and its arguments with the compiler and the
# object file left out. tests/clang-syntax.sh hands them to clang.
#   cmake -DCOMMANDS=FILE -DSOURCE_DIR=DIR -DOUT=FILE -P clang-syntax.cmake
file(READ "${COMMANDS}" json)
string(JSON count LENGTH "${json}")
set(lines "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON source GET "${json}" ${i} file)
    cmake_path(IS_PREFIX SOURCE_DIR "${source}" NORMALIZE inProject)
    if(NOT inProject OR source MATCHES "_autogen/")
        continue()
    endif()
    string(JSON folder GET "${json}" ${i} directory)
    string(JSON command GET "${json}" ${i} command)
    # "COMPILER ARGS... -o OBJECT -c SOURCE": the compiler and the object go.
    # (Not by a regular expression anchored with "^": CMake would match it
    # again after every match, taking every word.)
    string(FIND "${command}" " " space)
    math(EXPR space "${space} + 1")
    string(SUBSTRING "${command}" ${space} -1 arguments)
    string(REGEX REPLACE " -o [^ ]+ " " " arguments "${arguments}")
    string(APPEND lines "${folder}\t${arguments}\n")
endforeach()
file(WRITE "${OUT}" "${lines}")
