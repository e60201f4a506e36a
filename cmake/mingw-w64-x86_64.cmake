# Cross-building the tools for 64-bit Windows with the MinGW-w64 compiler
# (Debian package g++-mingw-w64-x86-64). The C++ and GCC run-time libraries
# are linked statically, so that the .exe files run on Windows, and under
# Wine, without any DLL beside them.
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELT_MINGW_PREFIX x86_64-w64-mingw32)
# Debian ships two thread flavours of the compiler. The programs run in one
# thread and build with either; GoogleTest, for the unit tests under Wine,
# needs std::mutex, which only the posix flavour has (its thread library is
# linked statically too).
find_program(CMAKE_CXX_COMPILER NAMES ${VELT_MINGW_PREFIX}-g++-posix ${VELT_MINGW_PREFIX}-g++
                                REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${VELT_MINGW_PREFIX}-gcc-posix ${VELT_MINGW_PREFIX}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${VELT_MINGW_PREFIX}-windres)
find_program(CMAKE_AR NAMES ${VELT_MINGW_PREFIX}-gcc-ar ${VELT_MINGW_PREFIX}-ar)
find_program(CMAKE_RANLIB NAMES ${VELT_MINGW_PREFIX}-gcc-ranlib ${VELT_MINGW_PREFIX}-ranlib)

set(CMAKE_FIND_ROOT_PATH /usr/${VELT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The tests run the programs through Wine when it is there.
find_program(VELT_WINE NAMES wine wine64)
if(VELT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VELT_WINE})
endif()
