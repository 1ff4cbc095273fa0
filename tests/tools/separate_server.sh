#!/bin/bash
# The game logs in to a knight-volley-server of its own, and finds its account there again.
# Usage: separate_server.sh PLAYTEST SERVER
set -euo pipefail
playtest=$1
server=$2

folder=$(mktemp -d)
coproc { exec "$server" --db "$folder/server.db" --listen 127.0.0.1:0; }
server_id=$COPROC_PID
trap 'kill "$server_id"; wait "$server_id"; rm -rf "$folder"' EXIT
read -r _ _ address <&"${COPROC[0]}"
echo "service: {address: '$address'}" >"$folder/settings.yaml"

# log_in PROFILE ACCOUNT
log_in() {
    printf 'until QvNetManager.state == FINISH\nexpect QvNetManager.accountId == %s\n' "$2" |
        "$playtest" --profile "$folder/$1" --settings "$folder/settings.yaml"
}

log_in first KV00000001
log_in second KV00000002
log_in first KV00000001
test ! -e "$folder/first/server.db"

# The monkey and its kill check the game against the records of the server in their own process. With one elsewhere,
# each says so before it acts: `kill` before it ends the process, the monkey before its first action, after which it
# would say how many it had left.
for line in 'monkey 60' 'kill'; do
    if output=$(echo "$line" | "$playtest" --profile "$folder/monkey" --settings "$folder/settings.yaml" 2>&1) ||
        [[ $output != *"stdin:1: $line: the settings name a server elsewhere"* || $output == *"actions left"* ]]; then
        echo "'$line' against a server elsewhere should fail at once, got: $output"
        exit 1
    fi
done
