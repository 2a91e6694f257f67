#!/usr/bin/env bash
# Builds the Debian package zeb-reading_VERSION_ARCH.deb and checks it with
# lintian. By default the programs are built afresh in build-deb/ with
# Debian's build flags (dpkg-buildflags, every hardening feature) and the
# package is left in the top folder, ready for
#   sudo apt install ./zeb-reading_*.deb
# With --from BUILD it packages the build tree BUILD as it stands (the test
# command does this) and leaves the package in BUILD/package/. Non-zero when
# the build fails or lintian reports an error or a warning.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
from=""
if [ "${1:-}" = --from ]; then
  from=$(cd "$2" && pwd)
fi

if [ -z "$from" ]; then
  "$top/scripts/setup.sh"
  build="$top/build-deb"
  out="$top"
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  ldflags=$(dpkg-buildflags --get LDFLAGS)
  # Only what the package holds is built (the install step, which takes
  # the build as it stands, does not wait for the tests).
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
  cmake --build "$build" -j "${ZEB_JOBS:-6}" --target programs man_pages \
    package_changelog zeb_printer_module zeb_picture_module
else
  build="$from"
  out="$from/package"
fi

rm -rf "$build/package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package" >"$build/cpack.log" ||
  { tail -n 20 "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/package/zeb-reading_*.deb)
mkdir -p "$out"
[ "$out" = "$build/package" ] || cp "$deb" "$out/"
deb="$out/$(basename "$deb")"
echo "package: $deb"
# Errors and warnings fail; the informational tags are shown.
status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
exit $status
