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
        echo >>"$failed"
    fi
}

# The cases of a table each play a launch of their own, a few side by side; a case that failed leaves a line in
# $failed.
failed=$(mktemp)
fails_side_by_side() { # reads SCRIPT|MESSAGE lines
    local script message
    while IFS='|' read -r script message; do
        while (($(jobs -rp | wc -l) >= 4)); do
            wait -n
        done
        fails "$script" "$message" &
    done
    wait
}

fails 'wait 0.1;expect timescale > 1' "stdin:2: expect timescale > 1: timescale is '1'"
fails 'relaunch;# a comment;until timescale == 5 0.1' 'stdin:3: until timescale == 5 0.1: after 0.1 s'
fails 'expect text:nothing != x' "no scene or template has a node 'nothing'"
fails 'expect Gate.state != OPEN' "unknown class 'Gate'"
fails 'tap ON_CLICK_NOTHING' "no scene, template or code binds a press to 'ON_CLICK_NOTHING'"
fails 'wait 1 2' 'one word too many'
fails 'dance' "unknown line 'dance'"
# The launcher turns no further than its widest angle, and a drag that cannot reach the angle asked says so.
fails 'lobby;tap ON_CLICK_CONTINUE;aim 85' 'the launcher aimed at 82.50 degrees where 85.00 were asked'

# A line that cannot do what it says fails, and says why, rather than pass with nothing done: a node that no scene or
# template has, or has only elsewhere than below the name before it, a handler that nothing binds to a press, a touch
# off the screen, time that runs backwards, or goods and levels that the game's tables lack.
fails_side_by_side <<'EOF'
lobby;expect shown:Lobby/start/actions/plya == false|stdin:2: expect shown:Lobby/start/actions/plya == false: no scene or template has a node 'plya'
lobby;until shown:plya != true 0.1|after 0.1 s, no scene or template has a node 'plya'
lobby;expect pressable:ON_CLICK_CONTINU == false|no scene, template or code binds a press to 'ON_CLICK_CONTINU', and no scene or template has a node 'ON_CLICK_CONTINU'
lobby;expect pressable:EVENT_ADD_GOLD == false|no scene, template or code binds a press to 'EVENT_ADD_GOLD'
lobby;expect shown:Lobby/icon/start == false|no scene or template has a node 'start' below 'Lobby/icon'
expect shown:spare_knights/Lobby == false|no scene or template has a node 'Lobby' below 'spare_knights'
lobby;expect shown:Lobby/start/actions/play/play/play == false|no scene or template has a node 'play' below 'Lobby/start/actions/play'
account level=5;lobby;tap ON_CLICK_CONTINUE;battle;expect shown:Hud/game/bottom/knight/new == false|no scene or template has a node 'knight' below 'Hud/game/bottom'
lobby;expect pressable:plya:ON_CLICK_CONTINUE == false|no scene or template has a node 'plya'
lobby;touch 9999 9999|stdin:2: touch 9999 9999: 9999 9999 is off the screen, which spans 0 0 to 720 1280
lobby;touch 360 640 360 -5|360 -5 is off the screen
lobby;hold 721 640|721 640 is off the screen
wait -1|stdin:1: wait -1: expected a number of seconds from 0, not '-1'
until scene == S0_Boot -1|expected a number of seconds from 0, not '-1'
account hero=424242:1|stdin:1: account hero=424242:1: the game's tables have no hero 424242
account knight=424242:3|the game's tables have no knight 424242
account gun=424242:1|the game's tables have no gun 424242
account knight=10001:-3|a holding cannot be below 0, not -3
account cannon=6:1|the game's tables have no cannon slot 6
account cannon=0:6|the game's tables have no cannon level 6; they go from 1 to 5
account level=99999|stdin:1: account level=99999: the game's tables have no level 99999; they go from 1 to 99
account wave=999999|the game's tables have no wave 999999; they go from 0 to 1100
account hero=50001:999|the game's tables have no level 999 of hero 50001; they go from 0 to 5
account coupon=1:999:1|the game's tables have no coupon level 999 of type 1; they go from 1 to 10
account coupon=3:1:1|the game's tables have no coupon type 3
account coupon=2:99:1|the game's tables have no coupon level 99 of type 2; they go from 1 to 5
account coupon=1:0:1|the game's tables have no coupon level 0 of type 1; they go from 1 to 10
account hero=50001:6|the game's tables have no level 6 of hero 50001; they go from 0 to 5
EOF

# A check that holds whatever the game does is no check: a value that the probe never reads, a guide that shows nothing,
# and a count that does nothing are refused, and say why.
guide='account level=2 gold=1200 gem=1;lobby;until shown:lobby_start == true 3'
fails_side_by_side <<EOF
lobby;expect shown:GemStore != ture|stdin:2: expect shown:GemStore != ture: shown:GemStore reads true or false, never 'ture'
lobby;until shown:GemStore != False 1|shown:GemStore reads true or false, never 'False'
lobby;expect QvInven.haveGem != 1O|QvInven.haveGem reads a number, never '1O'
expect count:QvUnitPlayer < many|count:QvUnitPlayer reads a number, never 'many'
lobby;expect QvGameMaster.playerShotCount >= none|QvGameMaster.playerShotCount reads a number, never 'none'
expect kills != 1O|kills reads a number, never '1O'
expect reached:waves_cleared < many|reached:waves_cleared reads a number, never 'many'
expect monkey_home != ture|monkey_home reads true or false, never 'ture'
$guide;hide lobby_start;expect covers:lobby_start/tip,QvUnitPlayer == false|lobby_start/tip shows nothing
$guide;hide lobby_start;expect tail_on:lobby_start/tip,Lobby/start/actions/knights == false|lobby_start/tip shows no tail
$guide;expect tail_on:lobby_start/tip,Lobby/start/actions/grade == true|is 'false': the tip is at
$guide;expect covers:lobby_start/tip,Lobby/start/actions == false|is 'true': Lobby/start/actions/knights/lobby_start/tip/bubble/tail meets Lobby/start/actions
lobby;tap ON_CLICK_STORE_GEM 0|stdin:2: tap ON_CLICK_STORE_GEM 0: expected an integer from 1, not '0'
lobby;tap ON_CLICK_STORE_GEM -2|expected an integer from 1, not '-2'
server drop -1|stdin:1: server drop -1: expected an integer from 1, not '-1'
server drop 0|expected an integer from 1, not '0'
monkey -5|stdin:1: monkey -5: expected an integer from 1, not '-5'
crowd 0|expected an integer from 1, not '0'
autoplay 0|expected an integer from 1 to 1100, not '0'
lobby;hoard 99999|expected an integer from 1 to 1100, not '99999'
block Zombie_Volcano 6 0 100|expected an integer from 0 to 5, not '6'
block Zombie_Volcano 0 0 -100|expected an integer from 1, not '-100'
expect health:0,10 == 0|expected an integer from 0 to 9, not '10'
zone 30|expected a number from -12 to 14, not '30'
EOF
# Every line and probe that the help lists is tried with a name that names nothing, a value that it never takes or
# reads, and a word too many, and each must fail with a message that names the fault. A row is
#   line|probe NAME | NOTHING | NEVER | TOO MANY
# each case "SCRIPT => MESSAGE", ";" between the lines of the script, or "- WHY" where the line or probe takes no such
# word. A line or probe of the help without its row fails this test, so that a new one comes with its cases; so does a
# "-" that the help belies: a name or value missed for a line that takes words, or a word too many for one that takes
# no "...".
battle_start='account level=5;lobby;tap ON_CLICK_CONTINUE;battle'
cases=$(mktemp)
cat >"$cases" <<EOF
line account | account lvl=5 => unknown word 'lvl' | account gold=lots => gold takes a number from 0 | - takes any number of NAME=VALUE
line aim | - takes only an angle | aim ninety => expected a number, not 'ninety' | aim 10 20 => '20' is one word too many for: aim
line all_labels | - takes no word | - takes no word | all_labels now => 'now' is one word too many
line autoplay | - takes only a wave | autoplay 0 => expected an integer from 1 to 1100, not '0' | autoplay 1 2 => '2' is one word too many
line back | - takes no word | - takes no word | back twice => 'twice' is one word too many
line background | - takes only seconds | background soon => expected a number of seconds from 0, not 'soon' | background 1 2 => '2' is one word too many
line battle | - takes no word | - takes no word | battle now => 'now' is one word too many
line block | $battle_start;block Zombie_Volcan 0 0 5 => the grid makes no block 'Zombie_Volcan' | block Zombie_Volcano 6 0 100 => expected an integer from 0 to 5, not '6' | block Zombie_Volcano 0 0 5 6 => '6' is one word too many
line buttons | - takes no word | - takes no word | buttons all => 'all' is one word too many
line call | lobby;call QvGameMaster.NO_SUCH_METHOD => the table of QvGameMaster has no such METHOD | lobby;call QvGameMaster.ON_CLICK_CONTINUE_QUICK x => expected an integer, not 'x' | lobby;call QvGameMaster.ON_CLICK_CONTINUE_QUICK 0 1 => '1' is one word too many
line challenge | - takes no word | - takes no word | challenge now => 'now' is one word too many
line clock | - takes only a time | clock yesterday => not 'yesterday' | clock +5 6 => '6' is one word too many
line crowd | - takes only a count | crowd 0 => expected an integer from 1, not '0' | crowd 5 6 => '6' is one word too many
line diary | - takes no word | - takes no word | diary on => 'on' is one word too many
line empty_field | - takes no word | - takes no word | empty_field now => 'now' is one word too many
line expect | expect nothing == 1 => unknown probe 'nothing' | expect timescale == fast => timescale reads a number, never 'fast' | expect timescale == 1 2 => '2' is one word too many
line fight | fight nothing 1 => unknown probe 'nothing' | fight my_turn ture => my_turn reads true or false, never 'ture' | fight my_turn true 5 6 => '6' is one word too many
line file | file phnoe.json unwritable => the game saves no file 'phnoe.json' | file phone.json readable => expected writable or unwritable, not 'readable' | file phone.json writable now => 'now' is one word too many
line glyphs | glyphs NoSuchFont => unknown font 'NoSuchFont' | - takes only fonts | - takes any number of fonts
line hide | lobby;hide Lobby/plya => no scene or template has a node 'plya' | - takes only a path | lobby;hide Lobby/play now => 'now' is one word too many
line hoard | - takes only a wave | hoard 0 => expected an integer from 1 to 1100, not '0' | hoard 1 2 => '2' is one word too many
line hold | - takes only a point | hold 721 640 => 721 640 is off the screen | hold 1 2 3 => '3' is one word too many
line kill | lobby;kill resumed => no kill to check | lobby;kill resume => 'resume' is one word too many | kill -9 => '-9' is one word too many
line language | language Klingon => the string table has no such column | lobby;language German => the game read its language as it started | language German now => 'now' is one word too many
line ledger | - takes no word | - takes no word | ledger now => 'now' is one word too many
line live | live party: {} => unknown section 'party' | live events: [{kind: GOLD_DUBLE, start: "2026-03-01 18:00:00", hours: 6}] => unknown value 'GOLD_DUBLE' | live nowhere.yaml extra => 'extra' is one word too many
line lobby | - takes no word | - takes no word | lobby now => 'now' is one word too many
line locale | locale klingon => 'klingon' is no locale | - takes only a locale | locale ko_KR en_US => 'en_US' is one word too many
line monkey | monkey 5 fault => the monkey knows no 'fault' | monkey -5 => expected an integer from 1, not '-5' | monkey 5 faults kills again => the monkey knows no 'again'
line no_return | - takes no word | - takes no word | no_return now => 'now' is one word too many
line picture | lobby;picture plya /tmp/p.png => no scene or template has a node 'plya' | picture Lobby /tmp/p.jpg => a picture is saved as a PNG file, FILE.png, not '/tmp/p.jpg' | picture Lobby /tmp/p.png now => 'now' is one word too many
line print | print nothing => unknown probe 'nothing' | - takes only a probe | print scene now => 'now' is one word too many
line relaunch | - takes no word | - takes no word | relaunch now => 'now' is one word too many
line release | - takes no word | release => no finger is down to lift | release now => 'now' is one word too many
line remember | remember x nothing => unknown probe 'nothing' | - takes a name of its own choosing | remember x scene now => 'now' is one word too many
line scene | scene S2_Ply => content/scenes/S2_Ply.yaml:1: no such file | - takes only a scene | scene S2_Play now => 'now' is one word too many
line sdk | sdk gams fail => 'gams' is none of | sdk games maybe => 'maybe' is none of | sdk games fail now => 'now' is one word too many
line server | lobby;server refuse /attend/dialy => the server serves no '/attend/dialy' | server board maintenance notadate => expected a date like 2026-03-01 12:00:00, not 'notadate' | server down now => 'now' is one word too many
line shot | - takes only a file | shot /tmp/p.jpg => a picture is saved as a PNG file | shot /tmp/a.png /tmp/b.png => '/tmp/b.png' is one word too many
line show | show plya => no scene or template has a node 'plya' | - takes only a path | lobby;show Lobby/play now => 'now' is one word too many
line spawn | spawn nowhere => content/templates/nowhere.yaml:1: no such file | - takes only a template and a node | spawn studio/overlaps Lobby now => 'now' is one word too many
line surrender | - takes no word | - takes no word | surrender now => 'now' is one word too many
line tap | lobby;tap ON_CLICK_NOTHING => no scene, template or code binds a press to 'ON_CLICK_NOTHING' | lobby;tap ON_CLICK_STORE_GEM 0 => expected an integer from 1, not '0' | lobby;tap ON_CLICK_STORE_GEM 1 2 => '2' is one word too many
line texts | texts plya => no scene or template has a node 'plya' | - takes only a path | texts Lobby now => 'now' is one word too many
line touch | - takes only points | touch 9999 9999 => 9999 9999 is off the screen | touch 1 2 3 => '3' is one word too many
line tree | tree plya => no scene or template has a node 'plya' | - takes only a path | tree Lobby now => 'now' is one word too many
line unaided | - takes no word | - takes no word | unaided now => 'now' is one word too many
line until | until nothing == 1 1 => unknown probe 'nothing' | until scene == S2_Ply 1 => scene reads one of S0_Boot S1_LOAD S2_Play, never 'S2_Ply' | until scene == S2_Play 1 2 => '2' is one word too many
line wait | - takes only seconds | wait 0.008 => 0.008 s is less than a frame | wait 1 2 => '2' is one word too many
line win | - takes no word | - takes no word | win now => 'now' is one word too many
line zone | - takes only hours | zone 30 => expected a number from -12 to 14, not '30' | zone 1 2 => '2' is one word too many
probe Class.member | lobby;expect QvInven.haveGoldd == 1 => the table of QvInven has no FIELD or PROBE 'haveGoldd' | lobby;expect QvGameMaster.state != IDEL => QvGameMaster.state reads one of PREFARE IDLE | lobby;expect QvInven.haveGold.x == 1 => has no FIELD or PROBE 'haveGold.x'
probe PATH:Class.member | lobby;expect plya:QvInven.haveGold == 1 => no scene or template has a node 'plya' | lobby;expect Lobby:QvGameMaster.state == IDEL => Lobby:QvGameMaster.state reads one of PREFARE | lobby;expect Lobby:QvInven.haveGold.x == 1 => has no FIELD or PROBE 'haveGold.x'
probe area | lobby;expect area:Lobby/plya == "0 0 1 1" => no scene or template has a node 'plya' | lobby;expect area:Lobby/play == wide => area:Lobby/play reads four whole numbers | lobby;expect "area:Lobby/play x" == "0 0 1 1" => no scene or template has a node 'play x'
probe checksum | - takes no argument | expect checksum == 123 => checksum reads x and 16 hex digits, never '123' | expect checksum:x == x => checksum takes nothing after it, not ':x'
probe clock | - takes no argument | expect clock != 2026-03-01T12:00:06Z => clock reads a date and time as "2026-03-01 12:00:00", never '2026-03-01T12:00:06Z' | expect clock:utc == x => clock takes nothing after it
probe count | expect count:Gate == 1 => unknown class 'Gate' | expect count:QvUnitPlayer < many => count:QvUnitPlayer reads a number, never 'many' | expect "count:QvUnitPlayer x" == 1 => unknown class 'QvUnitPlayer x'
probe covers | lobby;expect covers:plya,Lobby == true => no scene or template has a node 'plya' | expect covers:lobby_start,Lobby != maybe => reads true or false, never 'maybe' | expect covers:a,b,c == true => name a guide and what it stands by: GUIDE,PATH
probe critical_digit | - takes no argument | expect critical_digit != many => critical_digit reads a number, never 'many' | expect critical_digit:x == 0 => critical_digit takes nothing after it
probe defeats | - takes no argument | expect defeats != many => defeats reads a number, never 'many' | expect defeats:x == 0 => defeats takes nothing after it
probe health | expect health:0,10 == 0 => expected an integer from 0 to 9, not '10' | expect health:0,0 == lots => health:0,0 reads a number, never 'lots' | $battle_start;expect health:0,0,0 == 0 => name a cell: COLUMN,ROW
probe in_flight | - takes no argument | expect in_flight != many => in_flight reads a number, never 'many' | expect in_flight:x == 0 => in_flight takes nothing after it
probe kills | - takes no argument | expect kills != 1O => kills reads a number, never '1O' | expect kills:x == 0 => kills takes nothing after it
probe knight_speed | - takes no argument | expect knight_speed != fast => knight_speed reads a number, never 'fast' | expect knight_speed:x == 0 => knight_speed takes nothing after it
probe misfits | - takes no argument | expect misfits != nnoe => misfits reads none, or a line for each | expect misfits:x == none => misfits takes nothing after it
probe monkey_home | - takes no argument | expect monkey_home != ture => monkey_home reads true or false, never 'ture' | expect monkey_home:x == true => monkey_home takes nothing after it
probe my_turn | - takes no argument | expect my_turn <= false => my_turn reads true or false, which has no order | expect my_turn:x == true => my_turn takes nothing after it
probe open_purchases | - takes no argument | expect open_purchases != many => open_purchases reads a number, never 'many' | expect open_purchases:x == 0 => open_purchases takes nothing after it
probe paid_orders | - takes no argument | expect paid_orders != many => paid_orders reads a number, never 'many' | expect paid_orders:x == 0 => paid_orders takes nothing after it
probe paid_twice | - takes no argument | expect paid_twice != nnoe => paid_twice reads none, or ORDERxTIMES | expect paid_twice:x == none => paid_twice takes nothing after it
probe overpaid | - takes no argument | expect overpaid != nnoe => overpaid reads none, or a line for each rule | expect overpaid:x == none => overpaid takes nothing after it
probe phone | expect phone: == 0 => phone:TEXT names nothing | expect phone:share != many => phone:share reads a number, never 'many' | - takes any text to look for
probe played | expect played:effects/hitt == 0 => unknown sound 'effects/hitt' | expect played:effects/hit != many => played:effects/hit reads a number, never 'many' | expect played:effects/hit:x == 0 => unknown sound 'effects/hit:x'
probe preference | expect preference:ENABLE_MUSCI == none => the game writes no preference 'ENABLE_MUSCI' | expect preference:ENABLE_MUSIC has "" => every text has '' | expect "preference:ENABLE_MUSIC x" == none => the game writes no preference 'ENABLE_MUSIC x'
probe pressable | lobby;expect pressable:ON_CLICK_CONTINU == false => no scene, template or code binds a press to 'ON_CLICK_CONTINU' | expect pressable:ON_CLICK_CONTINUE != ture => reads true or false, never 'ture' | lobby;expect pressable:Lobby:ON_CLICK_CONTINUE:x == false => binds a press to 'ON_CLICK_CONTINUE:x'
probe quit | - takes no argument | expect quit != ture => quit reads true or false, never 'ture' | expect quit:x == false => quit takes nothing after it
probe reached | expect reached:kils_on_IDLE_under_a_popup == 0 => a monkey's run counts no 'kils_on_IDLE_under_a_popup' | expect reached:waves_cleared < many => reached:waves_cleared reads a number, never 'many' | expect reached:waves_cleared_twice == 0 => counts no 'waves_cleared_twice'
probe scene | - takes no argument | expect scene != S2_Ply => scene reads one of S0_Boot S1_LOAD S2_Play, never 'S2_Ply' | expect scene:x == S2_Play => scene takes nothing after it
probe seconds | - takes no argument | expect seconds < soon => seconds reads a number, never 'soon' | expect seconds:x == 0 => seconds takes nothing after it
probe shown | lobby;expect shown:Lobby/start/actions/plya == false => no scene or template has a node 'plya' | expect shown:GemStore != ture => shown:GemStore reads true or false, never 'ture' | lobby;expect "shown:Lobby/play x" == false => no scene or template has a node 'play x'
probe stored | lobby;expect stored:999 has gold => the server holds no account 999 | lobby;expect stored:1 has "" => every text has '' | lobby;expect "stored:1 2" has gold => '2' is one word too many for stored:ACCOUNT
probe tail_on | lobby;expect tail_on:plya,Lobby == true => no scene or template has a node 'plya' | expect tail_on:lobby_start,Lobby != maybe => reads true or false, never 'maybe' | expect tail_on:a,b,c == true => name a guide and what it stands by: GUIDE,PATH
probe text | lobby;expect text:Lobby/plya == PLAY => no scene or template has a node 'plya' | lobby;expect text:Lobby/play has "" => every text has '' | lobby;expect "text:Lobby/play x" == PLAY => no scene or template has a node 'play x'
probe timescale | - takes no argument | expect timescale != fast => timescale reads a number, never 'fast' | expect timescale:x == 1 => timescale takes nothing after it
EOF

# The help's rows: "line NAME USAGE" and "probe NAME USAGE", where a probe's NAME is the part of its usage before a
# colon, and the two that stand for the class tables' members are named whole. Usage and meaning stand two spaces
# apart.
listed=$("$playtest" --help | awk '
    /^Lines/ { kind = "line"; next }
    /^Probes/ { kind = "probe"; next }
    kind != "" && /^  [^ ]/ {
        usage = substr($0, 3); sub(/   *.*/, "", usage)
        name = usage; sub(/ .*/, "", name)
        if (kind == "probe" && name !~ /^[A-Z]/) sub(/:.*/, "", name)
        print kind, name, usage
    }')
if [ "$(wc -l <<<"$listed")" -lt 50 ]; then
    echo "FAILED: the help lists too few lines and probes to be read right: $listed"
    status=1
fi
trim() { sed -e 's/^ *//' -e 's/ *$//' <<<"$1"; }
while read -r kind name usage; do
    row=$(grep -F -- "$kind $name |" "$cases" | head -1)
    if [ -z "$row" ]; then
        echo "FAILED: the help lists the $kind '$name' ($usage), which has no row of cases here"
        status=1
        continue
    fi
    IFS='|' read -r _ nothing never toomany <<<"$row"
    nothing=$(trim "$nothing") never=$(trim "$never") toomany=$(trim "$toomany")
    takes_words=$([[ $kind == line && $usage == *' '* ]] || [[ $kind == probe && $usage == *[:.]* ]] && echo yes)
    if [[ $takes_words == yes && $nothing == -* && $never == -* ]]; then
        echo "FAILED: the $kind '$name' ($usage) takes words, and its row tries no name and no value"
        status=1
    fi
    if [[ $kind == line && $toomany == -* && $usage != *...* ]]; then
        echo "FAILED: the line '$name' ($usage) takes no more than its words, and its row tries no word too many"
        status=1
    fi
    if [[ $kind == probe && $usage != *[:.]* && $toomany == -* ]]; then
        echo "FAILED: the probe '$name' takes no argument, and its row tries none"
        status=1
    fi
    for case in "$nothing" "$never" "$toomany"; do
        if [[ $case != -* ]]; then
            printf '%s|%s\n' "${case%% => *}" "${case#* => }"
        fi
    done
done <<<"$listed" >"$cases.all"
grep -v '^FAILED' "$cases.all" | grep -v '^$' | fails_side_by_side
grep '^FAILED' "$cases.all" && status=1
rm "$cases" "$cases.all"

# What the help says of checks on text: it compares as text, a hidden one reads nothing, only numbers have an order,
# and a text that reads as a number is ordered as one.
fails_side_by_side <<'EOF'
lobby;expect text:Lobby/waves/current == 01|text:Lobby/waves/current is '1'
lobby;expect text:Lobby/knights/have == 0|'Lobby/knights/have' is not shown
lobby;expect text:Lobby/play <= PLAY|'PLAY' is no number, and only numbers have an order
lobby;expect text:Lobby/play >= 1|text:Lobby/play is 'PLAY', which is no number
expect scene has Pl4y|scene reads one of S0_Boot S1_LOAD S2_Play, none of which has 'Pl4y'
EOF
if ! output=$(play 'lobby;expect text:Lobby/waves/current >= 1;expect text:Lobby/waves/current == 1;expect scene has Play'); then
    echo "FAILED: a text that reads as a number should be ordered as one, got: $output"
    status=1
fi
# A script written on Windows reads as the same script, a line of live settings included.
if ! output=$(printf '\xEF\xBB\xBFlive events: [{kind: GOLD_DOUBLE, start: "2026-03-01 18:00:00", hours: 6}]\r\nlobby\r\nexpect scene == S2_Play\r\n' |
    "$playtest" 2>&1); then
    echo "FAILED: Windows line ends and a byte-order mark should be read, got: $output"
    status=1
fi

# The place of a tail, or what a guide meets, is in the message of a check that fails and not in the value, which
# stays one that a check can name: the tail that lies elsewhere is not on the grade button.
if ! output=$(play "$guide;expect tail_on:lobby_start/tip,Lobby/start/actions/grade == false
expect tail_on:lobby_start/tip,Lobby/start/actions/knights != false;expect covers:lobby_start/tip,Lobby/start/actions != false
expect QvInven.haveGem == 1;expect shown:GemStore != true;tap ON_CLICK_STORE_GEM 1"); then
    echo "FAILED: plain true and false, counts and numbers should pass, got: $output"
    status=1
fi
# What a template or code makes only later may be named before it is there.
for script in 'lobby;expect shown:MailRow/get == false;expect pressable:MailRow/get == false;expect pressable:gun_row/buy_gun == false' \
    'expect shown:PopupBackground == false;expect shown:WebView == false;expect shown:TimeMgr == false' \
    'lobby;expect shown:WebView0 == false'; do
    if ! output=$(play "$script"); then
        echo "FAILED: '$script' should pass before its nodes are made, got: $output"
        status=1
    fi
done

# Staged live content is read by the server's own parser, which names what it cannot take.
fails 'live events: [{kind: GOLD_DUBLE, start: "2026-03-01 18:00:00", hours: 6}]' \
    "stdin:1: live events: [{kind: GOLD_DUBLE, start: \"2026-03-01 18:00:00\", hours: 6}]: events: kind: unknown value 'GOLD_DUBLE'"
fails 'live party: {}' "live party: {}: unknown section 'party'"
fails 'live nowhere.yaml' 'nowhere.yaml: no such file'
staged=$(mktemp -d)
printf 'mission_goals: [5, 1, 5]\nevents:\n  - {kind: GOLD_DOUBLE, start: "2026-03-01 18:00:00", hours: 0}\n' >"$staged/bad.yaml"
fails "live $staged/bad.yaml" "bad.yaml:3: events: hours: expected a number from 1 to 69897197, not '0'"
printf 'events:\n  - {kind: GOLD_DOUBLE, start: "2026-03-01 18:00:00", hours: 6}\n' >"$staged/good.yaml"
if ! output=$(play "live $staged/good.yaml;relaunch;until shown:Event_GOLD_DOUBLE == true"); then
    echo "FAILED: a staged file should open its event after a relaunch, got: $output"
    status=1
fi
rm -r "$staged"

# A folder that cannot take the saves is refused before anything is played. Root may write anywhere, so this takes a
# file system of its own, and is passed over where the machine allows none.
refuses_folder() { # refuses_folder MOUNT_OPTIONS MESSAGE
    local folder output
    folder=$(mktemp -d)
    output=$(unshare -rm sh -c 'mount -t tmpfs -o "$1" none "$2" && "$0" --profile "$2" </dev/null; ls -A "$2"' \
        "$playtest" "$1" "$folder" 2>&1)
    rmdir "$folder"
    if [[ $output != *"$2"* || $output == *$'\n'* ]]; then
        echo "FAILED: a profile mounted $1 should only say '$2', got: $output"
        status=1
    fi
}
if unshare -rm mount -t tmpfs none /mnt 2>/dev/null; then
    refuses_folder ro 'the folder is read-only'
    refuses_folder size=64k 'the disk is full'
fi

# The tests play the tour in every language through --language, as though the script began with its line.
if ! output=$(play 'lobby;expect text:Lobby/play == SPIELEN' --language German); then
    echo "FAILED: --language German should play in German, got: $output"
    status=1
fi
if output=$(play 'lobby' --language Klingon) ||
    [[ $output != 'stdin:0: language Klingon: the string table has no such column' ]]; then
    echo "FAILED: --language Klingon should fail at once, got: $output"
    status=1
fi

# The overlap check names a word over another, a pill over a word that is not its own, and a word that stays faint,
# comes in, pulses or is still clearly seen as it goes, but not one that has faded on its way out. The probe lists them, and the picture fails on them.
names_overlaps() { # names_overlaps LINE STATUS
    local output fault
    output=$(play "lobby;spawn studio/overlaps;wait 1;$1")
    if [ $? != "$2" ] || [[ $output == *Fading* ]]; then
        echo "FAILED: '$1' should end with status $2 and pass over the fading words, got: $output"
        status=1
    fi
    for fault in 'overlaps/second: "Overlapping words" covers overlaps/first: "Overlapping words"' \
        'overlaps/pill/words: "On a pill" is written on a picture that covers overlaps/under: "Under a pill"' \
        'overlaps/faint: "Faint words" covers overlaps/plain: "Plain words"' \
        'overlaps/coming: "Coming words" covers overlaps/early: "Early words"' \
        'overlaps/pulsing: "Pulsing words" covers overlaps/steady: "Steady words"' \
        'overlaps/leaving: "Leaving words" covers overlaps/staying: "Staying words"'; do
        if [[ $output != *"$fault"* ]]; then
            echo "FAILED: '$1' should name $fault, got: $output"
            status=1
        fi
    done
}
pictures=$(mktemp -d)
names_overlaps 'print misfits' 0
names_overlaps "picture overlaps $pictures/overlaps.png" 1
rm -r "$pictures"

run='until scene == S2_Play;wait 3;print checksum'
first=$(play "$run" --seed 5)
if [[ $first != 'checksum = '* ]] || [ "$first" != "$(play "$run" --seed 5)" ]; then
    echo "FAILED: one seed gave two runs, or none: $first"
    status=1
fi

# A press in the frame after a widget went, which the game keeps for that widget, is none that a person makes: the
# finger waits to see it go, and then acts on what is there now. None of these may pass with nothing done.
acts() { # acts SCRIPT WHAT
    local output
    if ! output=$(play "$1"); then
        echo "FAILED: $2 should act after a person's wait, got: $output"
        status=1
    fi
}
acts 'lobby;tap ON_CLICK_SETTING;tap ON_CLICK_SETTING_CLOSE;touch 360 104;until QvGameMaster.state != IDLE 1' \
    "PLAY touched as the settings close"
battle='account level=5;lobby;tap ON_CLICK_CONTINUE;battle;tap ON_CLICK_PAUSE;tap Pause:ON_CLICK_CONTINUE'
acts "$battle;touch 468 448 400 700;until QvGameMaster.playerShotCount == 1 1" 'a drag as the pause closes'
acts "$battle;hold 468 448;hold 400 700;release;until QvGameMaster.playerShotCount == 1 1" 'a held drag as the pause closes'
# Quick taps land only on what they name: the settings that the first opens cover the spot, and the second press
# must not turn the shadows off below it.
acts 'lobby;tap ON_CLICK_SETTING 2;wait 1;expect shown:Settings == true;expect preference:ENABLE_RT_SHADOW == none' \
    'a second quick tap over the settings that the first opened'
# `fight` ends where `expect ... ==` would hold: a count by its value.
acts 'account level=5;lobby;tap ON_CLICK_CONTINUE;battle;fight QvGameMaster.playerShotCount 01 60' 'a fight for a count written 01'
# A pause takes a touch from the field, as on a phone, and a drag that goes on as if it still aimed says so.
fails 'account level=5;lobby;tap ON_CLICK_CONTINUE;battle;hold 468 448;background 1;hold 400 700;release' \
    "stdin:7: hold 400 700: the field's touch that came down at 468 448 was taken by a pause"
# Lifting the finger after the pause is what a person does, and the volley that the pause broke off never flies.
acts 'account level=5;lobby;tap ON_CLICK_CONTINUE;battle;hold 468 448;background 1;release;wait 1
expect QvGameMaster.playerShotCount == 0' 'a touch that a pause took, lifted'
acts 'until pressable:OnClick_OK == true;tap OnClick_OK;tap OnClick_PopupReward_OK;touch 224 432;expect shown:Register == false' \
    "Later touched as the reward before it closes"
# A widget that goes in the frame of the press itself, before the game hands the press out, was on the screen as the
# finger came down: the press is lost to it, as a person's would be. A touch goes on; a tap of that widget did not do
# what it says. The recall goes in the physics step in which the next knight would have flown.
recall='account level=39 gem=10 gun=10001:10;lobby;tap ON_CLICK_CONTINUE_CHALLENGE;wait 0.5;tap ON_CLICK_CONTINUE_QUICK(0)
battle;hold 468 448;hold 468 700;release;wait 0.1;tap ON_CLICK_RECALL_IMMEDIATE'
acts "$recall;wait 0.1;touch 624 104" 'a touch on the recall as a physics step takes it away'
fails "$recall;wait 0.083;tap ON_CLICK_RECALL_IMMEDIATE" \
    'it lost its press to Hud/game/bottom/recall, which went from there as the finger came down'
if [ -s "$failed" ]; then
    status=1
fi
rm "$failed"
exit $status
