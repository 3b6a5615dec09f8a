# The program of the Windows edition, Ableitung.exe: one statically linked file (the toolchain
# links statically) with its icon, manifest and version resource.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SYMBOL ${CMAKE_BINARY_DIR}/win32/ableitung.ico)
set(MANIFEST ${CMAKE_SOURCE_DIR}/win32/ableitung.manifest)
add_custom_command(OUTPUT ${SYMBOL}
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/win32/symbol.py
                           ${CMAKE_SOURCE_DIR}/ressourcen/ableitung.xpm ${SYMBOL}
                   DEPENDS ${CMAKE_SOURCE_DIR}/win32/symbol.py ${CMAKE_SOURCE_DIR}/ressourcen/ableitung.xpm
                   COMMENT "Symbol der Windows-Ausgabe")
configure_file(${CMAKE_SOURCE_DIR}/win32/ableitung.rc.in ${CMAKE_BINARY_DIR}/win32/ableitung.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/win32/ableitung.rc PROPERTIES OBJECT_DEPENDS "${SYMBOL};${MANIFEST}")

add_executable(Ableitung WIN32 win32/programm.cpp ${CMAKE_BINARY_DIR}/win32/ableitung.rc)
target_link_libraries(Ableitung PRIVATE ableitung_win32)
# Statically whatever linker flags a build passes: the file must run with Windows' own DLLs only.
target_link_options(Ableitung PRIVATE -municode -static)

# Screenshots of the window under wine (werkzeuge/windows --fotos), not part of the program.
add_executable(win32foto EXCLUDE_FROM_ALL win32/foto/foto.cpp)
target_link_libraries(win32foto PRIVATE ableitung_win32)
target_link_options(win32foto PRIVATE -static)
