# Our own targets warn widely, and stop on a warning with VANTREK_WERROR; third-party headers come in as
# system includes.
function(vantrek_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(VANTREK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  else()
    # Clang's nearest to GCC's local shadowing; the browser's coroutines are still "experimental" to it.
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local -Wno-deprecated-experimental-coroutine)
  endif()
endfunction()
