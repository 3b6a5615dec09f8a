# Cross build for 64-bit ARM Linux with Debian's cross compiler against the arm64 libraries of
# the multiarch installation (Qt, GoogleTest under /usr/lib/aarch64-linux-gnu). Qt's host tools
# (moc, rcc, uic) are the machine's own. Programs of the build run under qemu-user, so ctest
# runs the whole suite here.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Look for libraries and packages only in the arm64 parts of the system, for programs only in
# the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(QT_HOST_PATH /usr)

# The Qt libraries' own dependencies (ICU, X11, fontconfig ...) are found when linking.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,/usr/lib/aarch64-linux-gnu")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,/usr/lib/aarch64-linux-gnu")

# qemu-aarch64 without -L (and without QEMU_LD_PREFIX): the programs then start with the
# dynamic loader /lib/ld-linux-aarch64.so.1 of the multiarch C library (libc6:arm64), which the
# arm64 Qt needs anyway. With -L /usr/aarch64-linux-gnu qemu would take the cross toolchain's
# loader (libc6-arm64-cross) instead, of another build of glibc than the libc.so.6 it then loads
# from /usr/lib/aarch64-linux-gnu; with that pair every pthread_create spins for ever, so every
# test in which Qt starts a thread hangs.
set(CMAKE_CROSSCOMPILING_EMULATOR env -u QEMU_LD_PREFIX qemu-aarch64)
