#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing, then configures a preset.
# Usage: scripts/setup.sh PRESET
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-release}"

mapfile -t packages < <(grep -v '^\s*#' "$here/scripts/packages.txt" | sed '/^\s*$/d')
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then sudo=""
  elif command -v sudo >/dev/null; then sudo="sudo"
  else
    echo "error: missing packages (${missing[*]}) and no root or sudo to install them; install them with apt-get" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=120 update -qq || true
  $sudo apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=120 "${missing[@]}" || {
    echo "error: apt-get could not install: ${missing[*]}" >&2
    exit 1
  }
fi
cmake --preset "$preset" -S "$here" >/dev/null
