# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain (the posix
# thread model, which std::thread and Qt need). Used for Qt itself and for Aurelo;
# scripts/build-windows passes it as CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AURELO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${AURELO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${AURELO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${AURELO_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot and from the prefixes added to
# CMAKE_FIND_ROOT_PATH by the caller (the Windows Qt build); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${AURELO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No interprocedural register allocation: with it, GCC lets a caller keep
# values in call-clobbered registers across a call to an inline function it
# compiled itself (a template like std::mt19937's generator), but the linker
# keeps one copy of such a function for the whole program, and the copy from
# another file, compiled otherwise, may use those registers. Under MinGW that
# crashed QRandomGenerator when a file of ours also used std::mt19937.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")

# Programs carry the compiler's runtime (libstdc++, libgcc, winpthread) inside
# instead of needing its DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
