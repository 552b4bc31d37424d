#!/usr/bin/env bash
# Soak test: plays a level headless under random input (10 events per second of game time: keys, the
# input map's axes, pointer presses and drags anywhere on the screen, which is where the buttons are)
# and reads the game's resident memory as the game sampled it over the run (the report's timing section).
# Fails when the game fails or its memory grows by more than the allowance between the first half of the
# run and its end.
#
#   scripts/soak.sh [--seconds S] [--seed N] [--build DIR] [--allow-mb M] [game options...]
#
# Defaults: 120 s of game time, seed 1, build/release, 64 MiB; game options default to
# "--mode story --level 1" (any --scene/--mode given replaces that).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=120 seed=1 build="$here/build/release" allow=64
game=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --allow-mb) allow="$2"; shift 2 ;;
    *) game+=("$1"); shift ;;
  esac
done
((${#game[@]})) || game=(--mode story --level 1)
exe="$build/app/taiga-haul"
[[ -x "$exe" ]] || { echo "soak: no game at $exe (build first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The axes of the input map whose names are one word (the script format's axis names).
mapfile -t axes < <(grep -o '"name": *"[^" ]*"' "$here/content/input.json" | sed 's/.*"\([^"]*\)"$/\1/')
keys=(W A S D Up Down Left Right Space I C L E Escape)
RANDOM=$seed
# Times in hundredths of a second; axis values in tenths, -1.0 .. 1.0.
stamp() { printf '%d.%02d' $(($1 / 100)) $(($1 % 100)); }
tenths() { local v=$1 sign=""; ((v < 0)) && sign="-" v=$((-v)); printf '%s%d.%d' "$sign" $((v / 10)) $((v % 10)); }
{
  echo "# soak input, seed $seed"
  down=" "
  for ((i = 0; i < seconds * 10; ++i)); do
    t=$(stamp $((i * 10)))
    case $((RANDOM % 4)) in
      0) k=${keys[RANDOM % ${#keys[@]}]}
         if [[ "$down" == *" $k "* ]]; then echo "$t key $k up"; down="${down/ $k / }"
         else echo "$t key $k down"; down="$down$k "; fi ;;
      1) a=${axes[RANDOM % ${#axes[@]}]}
         if ((RANDOM % 3 == 0)); then echo "$t axis $a release"
         else echo "$t axis $a $(tenths $((RANDOM % 21 - 10)))"; fi ;;
      2) x=$((RANDOM % 1280)) y=$((RANDOM % 720))
         echo "$t pointer 0 down $x $y"; echo "$(stamp $((i * 10 + 5))) pointer 0 up $x $y" ;;
      3) echo "$t pointer 1 move $((RANDOM % 1280)) $((RANDOM % 720))" ;;
    esac
  done
} >"$work/input.txt"

status=0
"$exe" --headless --seed "$seed" --seconds "$seconds" --data-dir "$work/data" --input-script "$work/input.txt" \
  --report "$work/report.json" "${game[@]}" >"$work/log.txt" 2>&1 || status=$?
if ((status != 0)); then
  echo "soak: the game exited with $status" >&2
  tail -20 "$work/log.txt" >&2
  exit 1
fi
# The game samples its resident memory every few seconds of game time into the report (a headless run
# is over in seconds of wall time, far too quick to sample from outside), in KiB here.
mapfile -t samples < <(sed -n '/"rssMiB"/,/]/p' "$work/report.json" | grep -o '[0-9][0-9.]*' |
  awk '{printf "%d\n", $1 * 1024}')
n=${#samples[@]}
if ((n < 4)); then
  echo "soak: $seconds s of game time, too short to sample memory ($n samples)"
  exit 0
fi
# The baseline is the highest sample of the first half, when the level is surely running.
early=0 last=${samples[n - 1]} peak=0
for ((i = 0; i < n / 2; i++)); do ((samples[i] > early)) && early=${samples[i]}; done
for s in "${samples[@]}"; do ((s > peak)) && peak=$s; done
echo "soak: $seconds s of game time, $n memory samples: RSS by half-time $((early / 1024)) MiB," \
  "at the end $((last / 1024)) MiB, peak $((peak / 1024)) MiB"
if ((last - early > allow * 1024)); then
  echo "soak: memory grew by $(((last - early) / 1024)) MiB (allowed $allow)" >&2
  exit 1
fi
