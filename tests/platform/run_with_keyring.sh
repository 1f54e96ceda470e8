#!/usr/bin/env bash
# Runs a test inside a private D-Bus session with an unlocked, empty desktop
# keyring (gnome-keyring, Secret Service) in a temporary home.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share/keyrings" "$home/run"
chmod 700 "$home/run"
# A keyring without a password is kept as plain text; nothing is prompted.
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
    > "$home/.local/share/keyrings/login.keyring"
printf login > "$home/.local/share/keyrings/default"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
exec dbus-run-session -- bash -c 'gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1; exec "$@"' keyring "$@"
