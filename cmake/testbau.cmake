# How the tests and benchmarks are compiled, for the folders of both (each calls it first).
# A macro, so that its settings hold in the calling folder.
macro(ableitung_testbau)
  # After the build type's flags, so that it holds.
  if(NOT ABLEITUNG_TESTS_DEBUGSTUFE STREQUAL "")
    add_compile_options(-g${ABLEITUNG_TESTS_DEBUGSTUFE})
  endif()
  if(ABLEITUNG_TESTS_GEBUENDELT)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 0) # all of a program's files
  endif()
endmacro()
