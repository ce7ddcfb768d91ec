# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DAGK36_CORE_ONLY=ON
#
# Only the modules without Qt build this way (Debian has no Qt for Windows). The tests run under
# Wine: CTest starts each test program through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AGK36_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix flavour: its libstdc++ has std::thread and std::mutex.
find_program(CMAKE_C_COMPILER NAMES ${AGK36_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${AGK36_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${AGK36_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AGK36_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread linked in: the programs run on a Windows machine (or under
# Wine) that has none of MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here run under Wine, when the machine has it (test discovery and CTest).
find_program(AGK36_WINE NAMES wine wine64)
if(AGK36_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${AGK36_WINE})
endif()
