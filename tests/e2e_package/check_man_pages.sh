#!/usr/bin/env bash
# Renders each manual page named with groff's and man's warnings on and fails
# when either has anything to say. A broken page is checked first, so that a
# checker that says nothing for every page cannot pass.
set -euo pipefail
warnings() {
  groff -ww -man -z -t "$1" 2>&1
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null
}
broken=$(mktemp)
trap 'rm -f "$broken"' EXIT
printf '.TH BROKEN 1\n.SH NAME\nbroken \\- a page\n.BOGUS macro\n' >"$broken"
if [ -z "$(warnings "$broken")" ]; then
  echo "check_man_pages: a broken page gave no warning" >&2
  exit 1
fi
status=0
for page in "$@"; do
  said=$(warnings "$page")
  if [ -n "$said" ]; then
    echo "$page:" >&2
    echo "$said" >&2
    status=1
  fi
done
exit $status
