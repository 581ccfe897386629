#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, in build/) and starts it.
#   ./run.sh --web [port]   builds the web face into build-web/site/ (and as one file, build-web/spektron.html)
#                           and serves the site on 127.0.0.1
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
if [ "${1:-}" = "--web" ]; then
  scripts/ensure-packages.sh "${RUN_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  scripts/build-web.sh
  exec scripts/serve-web.sh build-web/site "${2:-8000}"
fi
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}"
BUILD_TARGET=spektron scripts/build.sh build
exec build/spektron
