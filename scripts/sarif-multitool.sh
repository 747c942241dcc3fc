#!/usr/bin/env bash
# Installs Microsoft's SARIF multitool, at the version CI validates with,
# into BUILD/sarif-multitool (not globally), unless it is there already.
# Usage: scripts/sarif-multitool.sh BUILD
set -euo pipefail
build=${1:?usage: scripts/sarif-multitool.sh BUILD}
version=5.7.0
folder="$build/sarif-multitool"
installed="$folder/node_modules/@microsoft/sarif-multitool/package.json"
if [ -f "$installed" ] && grep -q "\"version\": \"$version\"" "$installed"; then
  exit 0
fi
mkdir -p "$folder"
echo "sarif-multitool: installing @microsoft/sarif-multitool@$version into $folder"
npm i -E "@microsoft/sarif-multitool@$version" --prefix "$folder" \
  --no-audit --no-fund --loglevel=error
