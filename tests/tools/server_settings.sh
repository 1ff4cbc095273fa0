#!/bin/bash
# Settings that the game could not honour are refused at both doors to the server's settings, `--config` and
# playtest's `live` (a file and a line), with their section, key and value. The shipped settings pass both.
# Usage: server_settings.sh PLAYTEST SERVER
set -u
playtest=$1
server=$2
status=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $*"
    status=1
}

# refused SECTION_TEXT MESSAGE: the text stands on the second line of a file, after a section that is right.
refused() {
    local file="$folder/case.yaml" output
    printf 'borrows_per_day: 2\n%s\n' "$1" >"$file"
    rm -f "$folder/server.db"
    output=$(timeout 10 "$server" --db "$folder/server.db" --listen 127.0.0.1:0 --config "$file" 2>&1)
    [ $? = 1 ] && [ "$output" = "knight-volley-server: $file:2: $2" ] || fail "--config with '$1' gave: $output"
    output=$(printf 'live %s\n' "$file" | "$playtest" 2>&1) && fail "live FILE with '$1' was taken"
    [[ $output == *"$file:2: $2"* ]] || fail "live FILE with '$1' gave: $output"
    output=$(printf 'live %s\n' "$1" | "$playtest" 2>&1) && fail "live '$1' was taken"
    [[ $output == *"stdin:1: live $1: $2"* ]] || fail "live '$1' gave: $output"
}

refused 'welcome_mail: [{title: 44903, gift: knights, id: 99999, amount: 2, days: 7}]' \
    "welcome_mail: id: unknown knight '99999'"
refused 'stock_friends: [{name: Sir Bounce, hero: 99999}]' "stock_friends: hero: unknown hero '99999'"
refused 'events: [{kind: GOLD_DOUBLE, start: "2026-02-30 18:00:00", hours: 6}]' \
    "events: start: expected a date like 2026-03-01 12:00:00, not '2026-02-30 18:00:00'"
refused 'events: [{kind: GOLD_DOUBLE, start: "2026-03-01 18:00:00", hours: 2147483647}]' \
    "events: hours: expected a number from 1 to 69897197, not '2147483647'"
refused 'welcome_mail: [{title: 44901, gift: gold, amount: 1000, days: 2147483647}]' \
    "welcome_mail: days: expected a number from 1 to 3650, not '2147483647'"
refused 'borrows_per_day: -3' "borrows_per_day: expected a number from 0 up, not '-3'"
refused 'events: [{kind: GOLD_DOUBLE, every: saturday, hour: 30, hours: 24}]' \
    "events: hour: expected a number from 0 to 23, not '30'"
refused 'events: [{kind: GOLD_DOUBLE, every: saturday, hours: 24, level_min: 20, level_max: 10}]' \
    "events: level_max: expected a number from 20 up, not '10'"
refused 'promotions: [{image_url: "http://a.test/b.png", link_url: "http://a.test", start: "2026-03-02 00:00:00", end: "2026-03-01 00:00:00"}]' \
    "promotions: end: expected a date after 2026-03-02 00:00:00, not '2026-03-01 00:00:00'"
refused 'board: {maintenance_start: "2026-7-32 11:0:0"}' \
    "board: maintenance_start: expected a date like 2026-03-01 12:00:00, not '2026-7-32 11:0:0'"
refused 'welcome_mail: [{title: 44901, gift: gold, amount: 5, days: 3, amount: 7}]' \
    "welcome_mail: 'amount' is written twice"
refused 'board: {maintenance_message: {en: Closed, en: Shut}}' "board: maintenance_message: 'en' is written twice"
refused 'board: {server_url: [http://a.test]}' "board: server_url: expected a text"
refused 'board: {maintenance_start: {at: "2026-03-01 12:00:00"}}' "board: maintenance_start: expected a text"
refused 'events: [{kind: GOLD_DOUBLE, start: "9999-12-31 23:00:00", hours: 2}]' \
    "events: start: expected a date before 9999-12-31 23:00:00, not '9999-12-31 23:00:00'"
refused 'stock_friends: [{name: "Pip\a", hero: 50001}]' \
    "stock_friends: name: expected a name of up to 32 characters, with no control character and no space at either end, not 'Pip"$'\a'"'"

# whole FILE_TEXT MESSAGE: a file that is wrong as a whole, at the door of files.
whole() {
    local file="$folder/whole.yaml" output
    printf "$1" >"$file"
    rm -f "$folder/server.db"
    output=$(timeout 10 "$server" --db "$folder/server.db" --listen 127.0.0.1:0 --config "$file" 2>&1)
    [ $? = 1 ] && [ "$output" = "knight-volley-server: $file:$2" ] || fail "--config with '$1' gave: $output"
    output=$(printf 'live %s\n' "$file" | "$playtest" 2>&1) && fail "live FILE with '$1' was taken"
    [[ $output == *"$file:$2"* ]] || fail "live FILE with '$1' gave: $output"
}

whole 'borrows_per_day: 2\nevents: []\nborrows_per_day: 3\n' "3: 'borrows_per_day' is written twice"
whole 'borrows_per_day: 2\n---\nborrows_per_day: 3\n' "3: expected one document, not a second after '---'"
whole 'borrows_per_day: 2\n\0\0\0\0' '2: expected a text file, not one with a NUL byte'
whole '\x89PNG\r\n\x1a\n' '1: expected a text file, not one with bytes that are not UTF-8'

# taken FILE WHAT: the server starts on the file, and a game whose server reads it logs in.
taken() {
    local heard= output server_id
    rm -f "$folder/server.db"
    coproc { exec "$server" --db "$folder/server.db" --listen 127.0.0.1:0 --config "$1" 2>&1; }
    server_id=$COPROC_PID
    read -r -t 10 heard <&"${COPROC[0]}"
    kill "$server_id"
    wait "$server_id"
    [[ $heard == 'Listening on '* ]] || fail "--config with $2 gave: ${heard:-nothing}"
    output=$(printf 'live %s\nuntil QvNetManager.state == FINISH\n' "$1" | "$playtest" 2>&1) ||
        fail "live with $2 gave: $output"
}

# A board's date that the game could not read is written out in the form in which it reads every date.
printf 'board: {maintenance_start: "2026-7-14 11:0:0", maintenance_end: "2026-07-14 13:00:00"}\n' >"$folder/dates.yaml"
taken "$folder/dates.yaml" "a short date on the board"

# The shipped settings, written out, serve at both doors; a file whose name has a colon is still a file.
"$server" --print-config >"$folder/shipped.yaml"
cp "$folder/shipped.yaml" "$folder/at12:00.yaml"
taken "$folder/at12:00.yaml" "the shipped settings"
exit $status
