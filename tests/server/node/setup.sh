#!/usr/bin/env bash
# Installs the test clients' npm packages into DIR, from the versions named in
# package.json beside this script, unless they are there already. Several
# build trees share DIR and may ask at once: one installs, the others wait.
set -euo pipefail
dir=$1
mkdir -p "$dir"
exec 9>"$dir/.lock"
flock 9
if ! cmp -s "$(dirname "$0")/package.json" "$dir/package.json" || [ ! -d "$dir/node_modules" ]; then
  cp "$(dirname "$0")/package.json" "$dir/package.json"
  # npm keeps its download cache there too, not in the home folder.
  npm install --prefix "$dir" --cache "$dir/.npm" --no-audit --no-fund --no-package-lock --loglevel=error
fi
echo "node $(node --version); packages in $dir/node_modules:"
ls "$dir/node_modules/@modelcontextprotocol" "$dir/node_modules/@seriousme" "$dir/node_modules/@redocly" "$dir/node_modules/@stoplight"
ls -d "$dir/node_modules/"{eslint,lighthouse,openapi-fetch,openapi-typescript,typescript,vnu-jar}
