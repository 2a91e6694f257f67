#!/usr/bin/env bash
# Installs the Debian 12 packages that building, packaging and testing need,
# when missing (dpkg-dev, lintian, man-db and groff-base: the package is built
# and checked, its manual page read; chromium and poppler-utils' pdfinfo: the
# class report's page is opened, drawn and printed in the headless browser by
# the tests).
# With --bench, also what the benchmark compares with (dialog).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libncurses-dev ncurses-term
  libgtest-dev
  libvterm-dev
  cups cups-client libcups2-dev
  faketime strace
  libcli11-dev nlohmann-json3-dev
  libchafa-dev libglib2.0-dev
  clang libclang-rt-14-dev
  dpkg-dev lintian man-db groff-base
  chromium poppler-utils
)
if [ "${1:-}" = --bench ]; then
  packages+=(dialog)
fi

# One query for all: the run command asks this at every start. A package
# whose triggers wait (man-db while another install runs) is installed.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '/ install ok (installed|triggers-pending|triggers-awaited)$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
