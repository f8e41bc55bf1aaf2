#!/usr/bin/env bash
# The web build in a real browser: builds build-web/ (scripts/build_web.sh
# --browser also installs Debian's chromium and tests/web's pinned
# puppeteer-core), then runs tests/web/*.test.mjs with node's test runner:
# headless chromium (WebGL through SwiftShader) against the page served on
# 127.0.0.1. Extra arguments go to node --test (e.g. --test-name-pattern=phone).
# UMBRAFELL_WEB_SHOTS=DIR keeps screenshots of the page at desktop and phone size.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build_web.sh --browser
echo "test_web: browser tests (tests/web)"
cd tests/web
exec node --test --test-concurrency=1 "$@" ./*.test.mjs
