#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test through CTest.
# Exits non-zero on any failure. TAIGA_PRESET=asan ./test.sh runs the sanitizer build instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
preset="${TAIGA_PRESET:-release}"
"$here/scripts/setup.sh" "$preset"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --build "$here/build/$preset" -j "$jobs"
# The play-through of all 62 levels (release build only) takes about ten CPU-minutes: TAIGA_PLAYTHROUGH=0
# leaves it out for a quick run.
skip=()
[[ "${TAIGA_PLAYTHROUGH:-1}" == 0 ]] && skip=(-LE taiga-tests-playthrough)
ctest --test-dir "$here/build/$preset" --output-on-failure -j "$jobs" --timeout 900 "${skip[@]}"
