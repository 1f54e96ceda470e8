#!/usr/bin/env bash
# Runs a test under a virtual X display of its own. Xvfb picks a free display
# number itself (-displayfd) and says which once it takes connections, so
# tests started at the same moment never race for one (`xvfb-run -a` looks
# for a free number first and starts the server after, and two runs may pick
# the same).
set -uo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 200); do
  [[ $(wc -l <"$dir/display") -ge 1 ]] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "the virtual display did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ $(wc -l <"$dir/display") -lt 1 ]]; then
  echo "the virtual display did not start within 10 s" >&2
  exit 1
fi
DISPLAY=":$(head -n1 "$dir/display")" "$@"
