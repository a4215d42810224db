# Every target of ours builds with warnings as errors.
function(brimlo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor
                                           -Wimplicit-fallthrough)
  # Under the sanitizers' instrumentation GCC's flow analysis sees uninitialised reads inside the
  # standard library's <regex> that are not there; the optimised builds keep the warning.
  if(BRIMLO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# Collects the sources of one layer; new files are picked up on the next build.
function(brimlo_glob out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
