#!/usr/bin/env bash
# Runs the shell commands of the README's "Using the library" section as
# written, in order, on this checkout: install into "$HOME/kxz", build
# examples/app with CMake and with pkg-config, and run it. HOME is a scratch
# directory for the run, and the folders the commands make (build-install,
# build-app, /tmp/kxz-local) are removed first, so the commands meet a clean
# clone; the first run of kxz_app finds no local directory.
# Then every other command of the README, docs/ and the examples' READMEs
# that runs a program of the build folder as written (no DIR or SCALE to
# fill in), after building those programs. The make targets they show are
# CI's own steps.
# Usage: scripts/readme-commands.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build

commands=$(mktemp)
others=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$commands" "$others" "$home"' EXIT
# The ```sh blocks between "## Using the library" and the next "## " heading.
awk '/^## / { inside = ($0 == "## Using the library") }
     inside && /^```/ { block = (!block && $0 == "```sh"); next }
     inside && block' README.md >"$commands"
[ -s "$commands" ] || { echo "readme-commands: no commands found" >&2; exit 1; }

rm -rf build-install build-app /tmp/kxz-local
echo "readme-commands: running, with HOME=$home:"
sed 's/^/  /' "$commands"
HOME=$home bash -euxo pipefail "$commands"

# Program lines of the other documents: they start with "build/", and a
# word in capitals is a placeholder, which such a line must not hold.
for doc in README.md docs/*.md examples/*/README.md; do
  awk '/^```sh/ { block = 1; next } /^```/ { block = 0 } block' "$doc"
done | sed 's/[[:space:]]*#.*$//' | grep -E '^build/' |
  grep -vE '\b[A-Z][A-Z_]{2,}\b' | sort -u >"$others"
[ -s "$others" ] || { echo "readme-commands: no program lines found" >&2; exit 1; }
scripts/install-deps.sh build gui
cmake -S . -B build -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_TOOLS=ON >/dev/null
cmake --build build -j "$(nproc)" --target kxz_generate kxz_board kxtool \
  kxz_app
echo "readme-commands: running the documents' program lines:"
sed 's/^/  /' "$others"
HOME=$home bash -euxo pipefail "$others"
echo "readme-commands: passed"
