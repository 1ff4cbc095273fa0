#!/bin/bash
# Starts the real program, as a player would. Needs an X display of its own: ctest runs it under Xvfb.
set -u
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
profile=$scratch/knight-volley

fail() {
    echo "FAILED: $*"
    exit 1
}

refuses() { # refuses MESSAGE COMMAND...
    local output
    output=$(timeout 60 "${@:2}" 2>&1)
    [ $? = 1 ] && [[ $output == *"$1"* ]] || fail "expected status 1 and '$1', got: $output"
}

"$game" --help | grep -q -- --profile || fail "--help"
"$game" --version | grep -qE '^knight-volley [0-9]' || fail "--version"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"
printf 'window:\n  hight: 600\n' >"$scratch/typo.yaml"
refuses "typo.yaml:2: unknown setting 'hight'" "$game" --settings "$scratch/typo.yaml"

echo 'window: {height: 480}' >"$profile/settings.yaml"
echo '{"LANGUAGE": ' >"$profile/preferences.json"
"$game" 2>"$scratch/log" &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Knight Volley$') || fail "no window"
xdotool getwindowgeometry "$window" | grep -q 270x480 || fail "the profile's settings were not used"
refuses "another copy of the game" "$game"

for _ in $(seq 600); do
    grep -qs "set aside" "$scratch/log" && break
    sleep 0.1
done
kill -TERM $running
wait $running || fail "it did not end cleanly: $(cat "$scratch/log")"
[ -f "$profile/preferences.json.damaged" ] || fail "the damaged preferences were not set aside"
! grep '\[error\]' "$scratch/log" || fail "errors were logged"
