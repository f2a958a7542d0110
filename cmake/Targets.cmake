# Shared compile settings and the one way the project's libraries are declared.

function(tarnwick_configure_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    # Assertion reports name files relative to the repository root.
    "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
  if(TARNWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TARNWICK_SANITIZERS)
    # Sanitizer builds are test builds: line tables are enough for the reports, and they halve the
    # compile time of the test programs against full debug information at -O2.
    target_compile_options(${target} PRIVATE -O1 -g1)
  endif()
  if(TARNWICK_SANITIZERS STREQUAL "address")
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
    # A position-independent test program spends most of a second of every start relocating millions of
    # addresses in the sanitizers' tables, and CTest starts one per test.
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -no-pie ${TARNWICK_FAST_LINKER})
  elseif(TARNWICK_SANITIZERS STREQUAL "thread")
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread ${TARNWICK_FAST_LINKER})
  endif()
endfunction()

# A test or benchmark program: in the sanitizer builds its own files are left unoptimised, which
# compiles them in two thirds of the time, and the work they call runs in the libraries, optimised as
# above. The undefined-behaviour checks stay on the game's code: in the tests' own files they took a
# third of the compile and would only check the tests.
function(tarnwick_configure_test_program target)
  tarnwick_configure_target(${target})
  if(TARNWICK_SANITIZERS)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(TARNWICK_SANITIZERS STREQUAL "address")
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# tarnwick_library(name "dir1;dir2" deps... [EXCLUDE files...])
# Every .cpp below the folders belongs to the library; headers are included from "Source/".
function(tarnwick_library name dirs)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "EXCLUDE")
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${excluded}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    tarnwick_configure_target(${name})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/Source")
    target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS} Threads::Threads)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/Source")
    target_link_libraries(${name} INTERFACE ${ARG_UNPARSED_ARGUMENTS} Threads::Threads)
  endif()
endfunction()
