#!/usr/bin/env bash
# Builds the libraries the 32-bit Windows build needs and Debian does not
# package for MinGW (wxWidgets for msw, expat, libcrypto, GoogleTest) from
# Debian's source packages, into CACHE/i686-w64-mingw32. Each is rebuilt only
# when its source version or its options change (CACHE/stamps).
# Usage: scripts/windows-deps.sh CACHE [JOBS]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
cache=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
host=i686-w64-mingw32
prefix=$cache/$host
toolchain=$root/cmake/$host.cmake
mkdir -p "$cache/src" "$cache/stamps" "$prefix"

# The versions of a source package that the deb-src entries list, newest
# first. A mirror may lag its index, so older ones stand in for the newest.
source_versions() {
  apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru
}

apt_options=(-qq)
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)

# Fetches and unpacks the newest version of a source package that the mirror
# serves, once per version; prints its folder.
fetch() {
  local package=$1 version work=$cache/src/.fetch-$1
  shift
  for version in "$@"; do
    if [ -d "$cache/src/$package-$version" ]; then
      echo "$cache/src/$package-$version"
      return
    fi
    echo "windows-deps: fetching $package $version" >&2
    rm -rf "$work" && mkdir -p "$work"
    if (cd "$work" && apt-get source "${apt_options[@]}" "$package=$version" \
          >/dev/null 2>&1); then
      mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)" \
         "$cache/src/$package-$version"
      rm -rf "$work"
      echo "$cache/src/$package-$version"
      return
    fi
  done
  rm -rf "$work"
  echo "windows-deps: cannot fetch the source package $package" >&2
  return 1
}

# Runs "build_PACKAGE SOURCE_DIR BUILD_DIR" unless the stamp says that it was
# built when the same versions were listed, with the same options and
# compiler.
compiler=$($host-g++-posix -dumpversion)
build() {
  local package=$1 options=$2 versions stamp want src
  mapfile -t versions < <(source_versions "$package")
  if [ ${#versions[@]} -eq 0 ]; then
    echo "windows-deps: no source package $package (is a deb-src entry set?)" >&2
    exit 1
  fi
  stamp=$cache/stamps/$package
  want="${versions[0]} $compiler $(echo $options)"
  if [ -e "$stamp" ] && [ "$(head -n 1 "$stamp")" = "$want" ]; then return; fi
  src=$(fetch "$package" "${versions[@]}")
  echo "windows-deps: building $(basename "$src")" >&2
  local start=$SECONDS
  rm -rf "$cache/build-$package"
  mkdir -p "$cache/build-$package"
  "build_$package" "$src" "$cache/build-$package"
  printf '%s\nbuilt from %s in %d s\n' "$want" "$(basename "$src")" \
    $((SECONDS - start)) >"$stamp"
  echo "windows-deps: $package built in $((SECONDS - start)) s" >&2
}

cmake_options=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_INSTALL_PREFIX="$prefix" -DKXZ_WINDOWS_DEPS="$cache")

expat_options="-DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF
  -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
  -DEXPAT_BUILD_PKGCONFIG=ON"
build_expat() {
  # shellcheck disable=SC2086
  cmake -S "$1/expat" -B "$2" "${cmake_options[@]}" $expat_options >/dev/null
  # The template defines XML_DTD empty; the backported fixes test its value.
  sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$2/expat_config.h"
  cmake --build "$2" -j "$jobs" >/dev/null
  cmake --install "$2" >/dev/null
}

openssl_options="mingw no-shared no-asm no-tests"
build_openssl() {
  # shellcheck disable=SC2086
  (cd "$2" && CC=gcc-posix "$1/Configure" $openssl_options \
     --cross-compile-prefix=$host- --prefix="$prefix" --libdir=lib >/dev/null &&
   make -j "$jobs" build_libs >/dev/null && make install_dev >/dev/null)
}

googletest_options="-DBUILD_GMOCK=OFF -Dgtest_force_shared_crt=ON"
build_googletest() {
  # shellcheck disable=SC2086
  cmake -S "$1" -B "$2" "${cmake_options[@]}" $googletest_options >/dev/null
  cmake --build "$2" -j "$jobs" >/dev/null
  cmake --install "$2" >/dev/null
}

# A shared msw build with only what the library and its tests use. OLE stays
# on (wxInitializer fails without it) and so does what core itself needs;
# threads too, as kxtool and the tests run loads on threads of their own.
wx_options="--with-msw --enable-shared --disable-all-features
  --enable-ole --enable-dataobj --enable-regkey --enable-datetime
  --enable-image --enable-menus --enable-menubar --enable-stattext
  --enable-button --enable-wxdib --enable-log --enable-file --enable-ffile
  --enable-textfile --enable-intl --enable-xlocale --enable-streams
  --enable-filesystem --enable-longlong --enable-unicode --enable-textbuf
  --enable-variant --enable-dynlib --enable-threads
  --with-expat=sys --with-regex=builtin --without-libpng --without-libjpeg
  --without-libtiff --without-zlib --without-liblzma --without-opengl
  --disable-precomp-headers --disable-debug_info --without-subdirs"
build_wxwidgets3.2() {
  # shellcheck disable=SC2086
  (cd "$2" && "$1/configure" --host=$host --prefix="$prefix" $wx_options \
     CC=$host-gcc-posix CXX=$host-g++-posix \
     CPPFLAGS="-I$prefix/include -DXML_STATIC" LDFLAGS="-L$prefix/lib" \
     >configure.out &&
   make -j "$jobs" >make.out && make install >/dev/null)
}

build expat "$expat_options"
build openssl "$openssl_options"
build googletest "$googletest_options"
build wxwidgets3.2 "$wx_options"
