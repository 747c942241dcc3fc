#!/usr/bin/env bash
# Installs the Debian packages that a job needs, only those that are missing.
# Usage: scripts/install-deps.sh GROUP...   (build test i386 clang bench gui
# windows format docs sarif)
set -euo pipefail

native=$(dpkg --print-architecture)
packages=()
foreign=()
sources=0
for group in "$@"; do
  case "$group" in
    build) packages+=(cmake make g++ pkg-config libwxgtk3.2-dev
                      libexpat1-dev nlohmann-json3-dev) ;;
    # neovim: the editor whose own client drives kxtool lsp's tests.
    test)  packages+=(libgtest-dev libssl-dev binutils locales libxml2-utils
                      neovim) ;;
    i386)  foreign+=(i386)
           packages+=(g++-multilib libwxgtk3.2-dev:i386 libgtest-dev:i386
                      libssl-dev:i386 libexpat1-dev:i386) ;;
    clang) packages+=(clang libclang-rt-14-dev llvm) ;;
    bench) packages+=(libbenchmark-dev libssl-dev) ;;
    gui)   packages+=(xvfb xauth) ;;
    # The MinGW-w64 cross compiler, wine to run its programs, and what
    # scripts/windows-deps.sh needs to fetch and build the Windows libraries
    # from Debian's source packages.
    windows) foreign+=(i386)
             packages+=(cmake make g++-mingw-w64-i686-posix
                        gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
                        mingw-w64-i686-dev wine wine32:i386 dpkg-dev libxml2-utils
                        xz-utils perl)
             sources=1 ;;
    format) packages+=(clang-format-14 git) ;;
    docs)   packages+=(doxygen) ;;
    # npm, for the SARIF multitool of scripts/sarif-multitool.sh, only where
    # there is none: a node installed with its own npm would conflict with
    # Debian's package.
    sarif)  command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
  esac
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs deb-src entries: those of the archives the binary
# packages come from, added once beside them.
add_deb_src() {
  local list=/etc/apt/sources.list.d/kxz-deb-src.sources
  [ -e "$list" ] && return 1
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list \
    /etc/apt/sources.list.d && return 1
  local from
  from=$( { for f in /etc/apt/sources.list.d/*.sources; do
              [ -e "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f"
              echo
            done
            for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
              [ -e "$f" ] || continue
              sed -nE 's/^deb (\[[^]]*\] )?([^ ]+) ([^ ]+) (.*)/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p' "$f"
            done; } )
  echo "install-deps: adding deb-src entries in $list"
  printf '%s\n' "$from" | $sudo tee "$list" >/dev/null
}
update=0
if [ "$sources" -eq 1 ] && add_deb_src; then update=1; fi

missing=()
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
for p in "${packages[@]}"; do
  if [[ $p == *:* ]]; then
    installed "$p" || missing+=("$p")
  else
    # Native packages, and those of architecture "all" such as locales.
    installed "$p:$native" || installed "$p:all" || missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  [ "$update" -eq 1 ] && $sudo apt-get update -qq
  exit 0
fi

for a in "${foreign[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$a" || $sudo dpkg --add-architecture "$a"
done
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
