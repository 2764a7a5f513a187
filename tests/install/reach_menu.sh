#!/bin/sh
# Starts the game given, with no display or sound card, in the folder it is run from, and waits for
# it to reach its menu, which it does by opening the slot last played: that writes the slot's number
# among the player's files, which go below this folder too.
#   reach_menu.sh PROGRAM
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$PWD/data" XDG_CACHE_HOME="$PWD/cache"
"$1" > game.log 2>&1 &
game=$!
for tenth in $(seq 600); do
    if [ -s data/kelvane/currentSlot.dat ]; then
        kill "$game"
        exit 0
    fi
    if ! kill -0 "$game" 2> /dev/null; then break; fi
    sleep 0.1
done
kill "$game" 2> /dev/null
cat game.log
echo "The installed game did not reach its menu." >&2
exit 1
