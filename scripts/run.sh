#!/usr/bin/env bash
# Installs what is missing, builds, prepares a student folder and starts the
# menu in it. The folder (default ./student) keeps the student's score file:
# a later run refreshes the content files but never overwrites sr_zeb.dat.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-"$top/student"}
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
mkdir -p "$folder"
for f in "$top"/data/*; do
  [ "$(basename "$f")" = sr_zeb.dat ] && continue
  cp "$f" "$folder/"
done
[ -e "$folder/sr_zeb.dat" ] || cp "$top/data/sr_zeb.dat" "$folder/"
cd "$folder"
if [ -x "$top/build/bin/menu" ]; then
  exec "$top/build/bin/menu"
fi
exec "$top/build/bin/zr_set"
