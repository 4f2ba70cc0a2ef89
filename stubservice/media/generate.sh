#!/usr/bin/env bash
# Generates the test media the stub service serves: HLS programmes with two renditions and audio,
# ad clips, sponsor and tile images. Idempotent: a stamp file marks a complete set.
set -euo pipefail

OUT=${1:?usage: generate.sh OUT_DIR}
VERSION=3
STAMP="$OUT/.generated-v$VERSION"
if [ -f "$STAMP" ]; then
  exit 0
fi
command -v ffmpeg >/dev/null || { echo "generate.sh: ffmpeg is not installed" >&2; exit 1; }

WORK="$OUT.partial"
rm -rf "$WORK"
mkdir -p "$WORK/programmes" "$WORK/ads" "$WORK/images"
FF=(ffmpeg -hide_banner -loglevel error -nostdin -y)
FPS=15

# Programme id and length in seconds.
PROGRAMMES=(
  "prog-02m 120"
  "prog-05m 300"
  "prog-12m 720"
  "prog-25m 1500"
)

programme() {
  local id=$1 seconds=$2 tone=$3
  local dir="$WORK/programmes/$id"
  mkdir -p "$dir/180p" "$dir/360p"
  "${FF[@]}" \
    -f lavfi -i "testsrc2=size=640x360:rate=$FPS:duration=$seconds" \
    -f lavfi -i "sine=frequency=$tone:sample_rate=22050:duration=$seconds" \
    -filter_complex "[0:v]split=2[a][b];[a]scale=320:180[v180];[b]copy[v360]" \
    -map "[v180]" -map 1:a -map "[v360]" -map 1:a \
    -c:v libx264 -preset ultrafast -profile:v baseline -pix_fmt yuv420p \
    -g $((FPS * 2)) -keyint_min $((FPS * 2)) -sc_threshold 0 \
    -b:v:0 80k -maxrate:v:0 100k -bufsize:v:0 160k \
    -b:v:1 200k -maxrate:v:1 240k -bufsize:v:1 400k \
    -c:a aac -b:a 32k -ac 1 \
    -f hls -hls_time 6 -hls_playlist_type vod -hls_flags independent_segments \
    -hls_segment_filename "$dir/%v/segment-%04d.ts" \
    -master_pl_name master.m3u8 \
    -var_stream_map "v:0,a:0,name:180p v:1,a:1,name:360p" \
    "$dir/%v/index.m3u8"
}

ad_clip() {
  local id=$1 seconds=$2 colour=$3
  "${FF[@]}" \
    -f lavfi -i "color=c=$colour:size=640x360:rate=$FPS:duration=$seconds" \
    -f lavfi -i "sine=frequency=660:sample_rate=22050:duration=$seconds" \
    -c:v libx264 -preset ultrafast -profile:v baseline -pix_fmt yuv420p -b:v 300k \
    -c:a aac -b:a 48k -ac 1 -movflags +faststart -shortest \
    "$WORK/ads/$id.mp4"
}

image() {
  local file=$1 source=$2
  "${FF[@]}" -f lavfi -i "$source" -frames:v 1 "$WORK/images/$file"
}

pids=()
tone=330
for entry in "${PROGRAMMES[@]}"; do
  read -r id seconds <<<"$entry"
  programme "$id" "$seconds" "$tone" &
  pids+=($!)
  tone=$((tone + 110))
done
ad_clip ad-05s 5 0x33aa66 &
pids+=($!)
ad_clip ad-15s 15 0x3366cc &
pids+=($!)
ad_clip ad-30s 30 0xcc6633 &
pids+=($!)

colours=(0x1f4e79 0x7f2a2a 0x2e6b3a 0x6b4e9b 0x8a6d1e 0x1e6f72 0x803060 0x44546a 0x9c5518 0x355e3b 0x5b2c6f 0x2c3e50)
# Two-colour gradients, so a loaded picture can be told from a flat placeholder.
for i in "${!colours[@]}"; do
  n=$(printf '%02d' $((i + 1)))
  c1=${colours[$(((i + 5) % ${#colours[@]}))]}
  image "tile-$n.jpg" "gradients=s=1920x1080:c0=${colours[$i]}:c1=$c1:x0=0:y0=0:x1=1920:y1=1080:nb_colors=2" &
  pids+=($!)
done
image sponsor-01.png "testsrc2=size=400x144" &
pids+=($!)
image sponsor-02.png "rgbtestsrc=size=156x116" &
pids+=($!)

status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
if [ $status -ne 0 ]; then
  echo "generate.sh: ffmpeg failed" >&2
  exit 1
fi

rm -rf "$OUT"
mv "$WORK" "$OUT"
touch "$STAMP"
