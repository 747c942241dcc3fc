#!/usr/bin/env bash
# Installs the Debian packages that a job needs, only those that are missing.
# Usage: scripts/install-deps.sh GROUP...   (build test i386 clang bench gui)
set -euo pipefail

native=$(dpkg --print-architecture)
packages=()
foreign=()
for group in "$@"; do
  case "$group" in
    build) packages+=(cmake make g++ pkg-config libwxgtk3.2-dev) ;;
    test)  packages+=(libgtest-dev libssl-dev binutils locales libxml2-utils) ;;
    i386)  foreign+=(i386)
           packages+=(g++-multilib libwxgtk3.2-dev:i386 libgtest-dev:i386
                      libssl-dev:i386) ;;
    clang) packages+=(clang libclang-rt-14-dev llvm) ;;
    bench) packages+=(libbenchmark-dev libssl-dev) ;;
    gui)   packages+=(xvfb xauth) ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
  esac
done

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
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
for a in "${foreign[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$a" || $sudo dpkg --add-architecture "$a"
done
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
