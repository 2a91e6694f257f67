#!/usr/bin/env bash
# Installs what is missing, builds the programs, prepares a student folder and
# starts the menu in it, as the installed zeb-reading does, with the content
# of this source tree. The folder (default ./student) keeps the student's
# score file: a later run refreshes the content files but never overwrites
# sr_zeb.dat. Exits 0 when the student leaves with Esc, 1 when the folder
# cannot be prepared; otherwise with the program's own exit code.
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
# The launcher the package installs prepares the folder (the content of
# every test refreshed where it changed, the score file never overwritten)
# and starts the chooser or the menu; Esc there is exit 0.
exec "$top/build/bin/zeb-reading" --content "$top/data" "$folder"
