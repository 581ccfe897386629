#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, in build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${RUN_PACKAGES[@]}"
BUILD_TARGET=spektron scripts/build.sh build
exec build/spektron
