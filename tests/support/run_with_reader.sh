#!/usr/bin/env bash
# Runs a test as a screen reader's user would: a private D-Bus session with
# the accessibility bus up and turned on (what a reader such as Orca does),
# under a virtual X display, so Qt serves its accessible tree over AT-SPI.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb
export run_with_display="$(dirname "$(readlink -f "$0")")/run_with_display.sh"
exec dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  for _ in $(seq 50); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$run_with_display" "$@"
' reader "$@"
