#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" release
cmake --build "$here/build/release" --target taiga-haul
exec "$here/build/release/app/taiga-haul" --content "$here/content" "$@"
