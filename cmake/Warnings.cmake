# Every target of ours builds with warnings as errors.
function(brimlo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor
                                           -Wimplicit-fallthrough)
endfunction()

# Collects the sources of one layer; new files are picked up on the next build.
function(brimlo_glob out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
