#!/bin/bash
# The scripts of tests/play are worth nothing unless playtest fails when it should, and repeats itself.
set -u
playtest=$1
status=0

play() { # play SCRIPT [OPTION...], with ";" between the lines
    tr ';' '\n' <<<"$1" | "$playtest" "${@:2}" 2>&1
}

fails() { # fails SCRIPT MESSAGE
    local output
    if output=$(play "$1") || [[ $output != *"$2"* ]]; then
        echo "FAILED: '$1' should fail with '$2', got: $output"
        status=1
    fi
}

fails 'wait 0.1;expect timescale > 1' "stdin:2: expect timescale > 1: timescale is '1'"
fails 'relaunch;# a comment;until scene == Nowhere 0.1' 'stdin:3: until scene == Nowhere 0.1: after 0.1 s'
fails 'expect text:nothing != x' "there is no node 'nothing'"
fails 'expect Gate.state != OPEN' "unknown class 'Gate'"
fails 'tap ON_CLICK_NOTHING' 'it is not shown'
fails 'wait 1 2' 'one word too many'
fails 'dance' "unknown line 'dance'"

run='until scene == S2_Play;wait 3;print checksum'
first=$(play "$run" --seed 5)
if [[ $first != 'checksum = '* ]] || [ "$first" != "$(play "$run" --seed 5)" ]; then
    echo "FAILED: one seed gave two runs, or none: $first"
    status=1
fi
exit $status
