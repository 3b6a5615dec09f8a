# One static library per folder of the program. A layer's headers are reached as
# "<folder>/<name>.h" through a folder of its own in the build tree that holds only a link to
# the layer's sources; a layer's targets see that folder and those of the layers they link,
# and nothing above them.
function(ableitung_schicht ordner ziel)
  set(sicht "${CMAKE_BINARY_DIR}/schichten/${ordner}")
  file(MAKE_DIRECTORY "${sicht}")
  if(NOT EXISTS "${sicht}/${ordner}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${ordner}" "${sicht}/${ordner}" SYMBOLIC)
  endif()
  file(GLOB quellen CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ordner}/*.cpp")
  list(FILTER quellen EXCLUDE REGEX ".*/(main|win32)/programm\\.cpp$")
  add_library(${ziel} STATIC ${quellen})
  target_include_directories(${ziel} PUBLIC "${sicht}")
  if(ARGN)
    target_link_libraries(${ziel} PUBLIC ${ARGN})
  endif()
endfunction()
