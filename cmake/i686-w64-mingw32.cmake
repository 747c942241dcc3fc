# Cross build for 32-bit Windows with MinGW-w64 (posix threads). Programs run
# under wine through scripts/wine-run.sh; KXZ_WINDOWS_DEPS is the cache that
# scripts/windows-deps.sh fills with wx, expat, libcrypto and GoogleTest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(kxz_host i686-w64-mingw32)
set(CMAKE_C_COMPILER ${kxz_host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kxz_host}-g++-posix)
set(CMAKE_RC_COMPILER ${kxz_host}-windres)

set(KXZ_WINDOWS_DEPS "" CACHE PATH "Cache of the Windows libraries")
set(kxz_prefix ${KXZ_WINDOWS_DEPS}/${kxz_host})
set(CMAKE_FIND_ROOT_PATH /usr/${kxz_host} ${kxz_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(wxWidgets_CONFIG_EXECUTABLE ${kxz_prefix}/bin/wx-config)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ${KXZ_WINDOWS_DEPS})
