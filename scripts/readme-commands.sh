#!/usr/bin/env bash
# Runs the shell commands of the README's "Using the library" section as
# written, in order, on this checkout: install into "$HOME/kxz", build
# examples/app with CMake and with pkg-config, and run it. HOME is a scratch
# directory for the run, and the folders the commands make (build-install,
# build-app, /tmp/kxz-local) are removed first, so the commands meet a clean
# clone; the first run of kxz_app finds no local directory.
# Usage: scripts/readme-commands.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build

commands=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$commands" "$home"' EXIT
# The ```sh blocks between "## Using the library" and the next "## " heading.
awk '/^## / { inside = ($0 == "## Using the library") }
     inside && /^```/ { block = (!block && $0 == "```sh"); next }
     inside && block' README.md >"$commands"
[ -s "$commands" ] || { echo "readme-commands: no commands found" >&2; exit 1; }

rm -rf build-install build-app /tmp/kxz-local
echo "readme-commands: running, with HOME=$home:"
sed 's/^/  /' "$commands"
HOME=$home bash -euxo pipefail "$commands"
echo "readme-commands: passed"
