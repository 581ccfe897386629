#!/usr/bin/env bash
# Serves a built site folder on 127.0.0.1 with Python's static file server and prints the address.
# Usage: scripts/serve-web.sh [site dir] [port]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$root/build-web/site}
port=${2:-8000}
echo "SPEKTRON im Browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
