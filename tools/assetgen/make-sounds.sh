#!/usr/bin/env bash
# Makes the demo pack's sounds under OUTDIR from data/sounds.txt: voice lines with espeak-ng, effects and
# the looped tune with sox, MP3 encoding with lame. Same input, same bytes: sox runs with -R (no random
# dither) and nothing reads the clock.
#   make-sounds.sh OUTDIR [TABLE]
set -euo pipefail

out=${1:?usage: make-sounds.sh OUTDIR [TABLE]}
table=${2:-"$(dirname "$0")/data/sounds.txt"}
for tool in espeak-ng sox lame; do
  command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing (scripts/install-deps installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=44100

# Effects are a few notes of plucked or sine tones, each well under a second.
effect() {  # kind target.wav
  case $1 in
    click) sox -R -n -r $rate -c 1 -b 16 "$2" synth 0.07 sine 1400 fade q 0 0.07 0.05 vol 0.6 ;;
    yes)   sox -R -n -r $rate -c 1 -b 16 "$2" synth 0.09 pluck E5 : synth 0.16 pluck B5 fade q 0 0.16 0.1 ;;
    no)    sox -R -n -r $rate -c 1 -b 16 "$2" synth 0.09 pluck G4 : synth 0.16 pluck D4 fade q 0 0.16 0.1 ;;
    chime) sox -R -n -r $rate -c 1 -b 16 "$2" synth 0.1 pluck C5 : synth 0.1 pluck E5 : synth 0.1 pluck G5 \
             : synth 0.4 pluck C6 fade q 0 0.4 0.3 ;;
    # The tools' sounds; the last three play looped, so they start and end quiet.
    spray)   sox -R -n -r $rate -c 1 -b 16 "$2" synth 0.35 whitenoise vol 0.5 highpass 3000 fade q 0.02 0.35 0.2 ;;
    hiss)    sox -R -n -r $rate -c 1 -b 16 "$2" synth 1.0 pinknoise lowpass 2500 fade q 0.05 1.0 0.05 vol 0.35 ;;
    snip)    sox -R -n -r $rate -c 1 -b 16 "$2" synth 0.05 whitenoise vol 0.6 highpass 2500 fade q 0 0.05 0.04 pad 0 0.2 repeat 1 ;;
    machine) sox -R -n -r $rate -c 1 -b 16 "$2" synth 1.0 whitenoise lowpass 1200 tremolo 14 95 fade q 0.03 1.0 0.03 vol 0.6 ;;
  esac
}

# About eight seconds of a cheerful tune in C that ends where it starts, so it loops without a seam.
music() {  # target.wav
  local notes=(C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 B4 C5 G4)
  local melody=() bass=()
  for n in "${notes[@]}" "${notes[@]}"; do melody+=(synth 0.25 pluck "$n" :); done
  for n in C3 F3 G3 C3 C3 F3 G3 C3; do bass+=(synth 1.0 triangle "$n" fade q 0.02 1.0 0.3 :); done
  sox -R -n -r $rate -c 1 -b 16 "$work/melody.wav" "${melody[@]::${#melody[@]}-1}"
  sox -R -n -r $rate -c 1 -b 16 "$work/bass.wav" "${bass[@]::${#bass[@]}-1}"
  sox -R -m -v 0.8 "$work/melody.wav" -v 0.35 "$work/bass.wav" "$1"
}

voice() {  # words target.wav
  espeak-ng -v en-us+f3 -s 150 -p 65 -w "$work/voice.wav" "$1"
  sox -R "$work/voice.wav" -r $rate -c 1 -b 16 "$2" vol 0.9
}

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

count=0
while IFS='|' read -r kind path words || [ -n "$kind" ]; do
  kind=$(trim "$kind")
  [ -z "$kind" ] || [ "${kind:0:1}" = "#" ] && continue
  path=$(trim "$path")
  words=$(trim "${words:-}")
  target="$out/$path"
  mkdir -p "$(dirname "$target")"
  pcm="$work/sound.wav"
  case $kind in
    voice)
      if [ -z "$words" ]; then
        words=$(basename "$path"); words=${words%.*}; words=${words//_/ }
      fi
      voice "$words" "$pcm" ;;
    music) music "$pcm" ;;
    click|yes|no|chime|spray|hiss|snip|machine) effect "$kind" "$pcm" ;;
    *) echo "make-sounds: $table: unknown kind '$kind' for $path" >&2; exit 1 ;;
  esac
  case $path in
    *.mp3) lame --quiet --noreplaygain -b 96 "$pcm" "$target" ;;
    *.wav) cp "$pcm" "$target" ;;
    *) echo "make-sounds: $path is neither .mp3 nor .wav" >&2; exit 1 ;;
  esac
  count=$((count + 1))
done < "$table"
echo "make-sounds: $count sounds under $out"
