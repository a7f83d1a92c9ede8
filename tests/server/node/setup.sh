#!/usr/bin/env bash
# Installs the test clients' npm packages into DIR (a folder of the build
# tree), from the versions named in package.json beside this script.
set -euo pipefail
dir=$1
mkdir -p "$dir"
if ! cmp -s "$(dirname "$0")/package.json" "$dir/package.json" || [ ! -d "$dir/node_modules" ]; then
  cp "$(dirname "$0")/package.json" "$dir/package.json"
  npm install --prefix "$dir" --no-audit --no-fund --no-package-lock --loglevel=error
fi
echo "node $(node --version); packages in $dir/node_modules:"
ls "$dir/node_modules/@modelcontextprotocol" "$dir/node_modules/@seriousme" "$dir/node_modules/@redocly"
