#!/usr/bin/env bash
# Drives the example in a real window on a virtual display, and requires the window to show the very
# pictures that the headless tour takes. Usage: window.sh EXAMPLE
set -euo pipefail
example=$1

if [ -z "${ON_VIRTUAL_DISPLAY:-}" ]; then
    # Large enough for the window to show the frame pixel for pixel.
    ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1000x1800x24' "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work SDL_VIDEODRIVER=x11

"$example" --tour "$work" >/dev/null
"$example" &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^CorvelUI$')

# The status bar is left out, because it shows the time. A pixel may be a level or two apart: the artwork's
# glow is blurred from whatever the clock had shown of its fade, and the two clocks step differently.
# expect_picture NAME [RECTANGLE]: a rectangle of pixels, "x0,y0 x1,y1", is left out too, in both pictures.
expect_picture() {
    local below_status_bar='[750x1536+0+88]' differing deadline=$((SECONDS + 60))
    local masked=(-fill black -draw "rectangle ${2:--1,-1 -1,-1}")
    convert "$work/$1.png" "${masked[@]}" "$work/expected.png"
    while [ $SECONDS -lt $deadline ]; do
        import -window "$window" "$work/window.ppm"
        convert "$work/window.ppm" "${masked[@]}" "$work/window.png"
        differing=$(compare -metric AE -fuzz 1% "$work/window.png$below_status_bar" \
            "$work/expected.png$below_status_bar" null: 2>&1) && return
    done
    echo "The window does not show $1.png: $differing pixels differ" >&2
    exit 1
}

point_at() { xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)); }

expect_picture library-start

# The header's button, and then the empty state's.
point_at 306 130
xdotool click 1
expect_picture empty
point_at 187 467
xdotool click 1
expect_picture library-again

# The second episode. Its row's level bars move with each clock, so the picture of it is not compared.
point_at 187 350
xdotool click 1

point_at 187 600
xdotool mousedown 1
for y in $(seq 580 -40 100); do point_at 187 "$y"; done
xdotool mouseup 1
expect_picture library-end

# The mini player's play button.
point_at 291 697
xdotool click 1
expect_picture mini-player

# Its artwork opens the card, whose tip goes with its button. A pull down closes the card, and the strip looks
# as it did, its artwork back in place.
point_at 44 697
xdotool click 1
# The card plays on in real time, as fast as the machine lets it: the elapsed and remaining times may be a
# second on from those of the stepped tour, here and once it has paused.
expect_picture tip "0,455 750,505"
point_at 187 494
xdotool click 1
expect_picture card-paused "0,860 750,910"
point_at 187 450
xdotool mousedown 1
for y in $(seq 460 20 700); do point_at 187 "$y"; done
sleep 0.3
xdotool mouseup 1
expect_picture mini-player

xdotool windowfocus "$window" key q
wait "$app"
