#!/usr/bin/env bash
# Installs what is missing, builds the programs, prepares a student folder and
# starts the menu in it. The folder (default ./student) keeps the student's
# score file: a later run refreshes the content files but never overwrites
# sr_zeb.dat. Exits 0 when the student leaves with Esc; otherwise with the
# program's own exit code.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-"$top/student"}
"$top/scripts/setup.sh"
if [ ! -x "$top/build/bin/menu" ]; then
  echo "run: first build of ZEB READING (under a minute; log: build/build.log)"
fi
# Built before, and no source changed since: no build at all (even a build
# that has nothing to do takes a second to find that out).
stamp="$top/build/programs.stamp"
changed() {
  [ ! -f "$stamp" ] ||
    [ -n "$(find "$top" \( -path "$top/build*" -o -path "$top/.git" \) -prune -o \
      \( -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt \) \
      -newer "$stamp" -print -quit)" ]
}
if changed; then
  mkdir -p "$top/build"
  touch "$stamp.new"
  "$top/scripts/build.sh" --quiet programs
  mv "$stamp.new" "$stamp"
fi
mkdir -p "$folder"
# Only the content files that differ are copied, so that a folder a teacher
# prepared, which the student may not add to, still starts.
for f in "$top"/data/test1/*; do
  name=$(basename "$f")
  [ "$name" = sr_zeb.dat ] && continue
  cmp -s "$f" "$folder/$name" || cp "$f" "$folder/"
done
[ -e "$folder/sr_zeb.dat" ] || cp "$top/data/test1/sr_zeb.dat" "$folder/"
cd "$folder"
program="$top/build/bin/menu"
[ -x "$program" ] || program="$top/build/bin/zr_set"
status=0
"$program" || status=$?
# Esc at the menu (-99) or at its title screen (-88) is a normal quit.
case $status in
  157 | 168) exit 0 ;;
  *) exit "$status" ;;
esac
