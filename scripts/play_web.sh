#!/usr/bin/env bash
# Builds the web game (scripts/build_web.sh) and serves build-web/ on
# 127.0.0.1, printing the address to open in a browser. Ctrl+C stops it.
#   scripts/play_web.sh               build, then serve on port 8080 (or the next free one)
#   PORT=9000 scripts/play_web.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build_web.sh
PORT="${PORT:-8080}"
# The first free port from PORT on; the server listens on 127.0.0.1 only.
for ((p = PORT; p < PORT + 50; p++)); do
    if python3 -c "import socket, sys; s = socket.socket(); s.bind(('127.0.0.1', int(sys.argv[1])))" "$p" 2>/dev/null; then
        echo "play_web: Umbrafell is served at http://127.0.0.1:$p/  (Ctrl+C stops the server)"
        exec python3 -m http.server "$p" --bind 127.0.0.1 --directory build-web
    fi
done
echo "play_web: ERROR: no free port in $PORT..$((PORT + 49))" >&2
exit 1
