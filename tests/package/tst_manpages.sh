#!/usr/bin/env bash
# The manual pages as man shows them: no warning from man or groff, a NAME section that
# lexgrog (what mandb and apropos read) understands, and in vrn4750-cli(1) an entry for every
# command of --help that begins with the command and names the command's own options, as the
# page renders (a broken font escape leaves the source looking right).
# tst_manpages.sh MAN_DIR CLI
set -uo pipefail
mandir="$1"
cli="$2"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

pages=("$mandir"/*.1)
[ -f "${pages[0]}" ] || { echo "FAIL: no manual page in $mandir"; exit 1; }
for page in "${pages[@]}"; do
  name=$(basename "$page")
  said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$said" ] || fail "$name: man --warnings: $said"
  said=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>&1)
  [ -z "$said" ] || fail "$name: groff -ww: $said"
  said=$(lexgrog "$page" 2>&1) || fail "$name: lexgrog: $said"
  grep -qF "$page: \"${name%.1} - " <<<"$said" || fail "$name: lexgrog reads the NAME section as: $said"
done

# The commands' entries as rendered, wide enough that none wraps.
page="$mandir/vrn4750-cli.1"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=250 man -l "$page" 2>/dev/null)
commands=$("$cli" --help | awk '/^Commands:/ {on = 1; next} /^$/ {on = 0} on {print $1}')
[ "$(wc -w <<<"$commands")" -gt 1 ] || fail "--help lists no commands"
# Options every module command takes, described once for all.
shared=" --port --address --net-allowance --trace --all-modules-on-line --archive --no-archive --unit --help -h --help-all "
for c in $commands; do
  # An entry may take several lines (.TQ), each beginning with the command.
  entry=$(grep -E "^       $c( |$)" <<<"$rendered" | tr '\n' ' ')
  if [ -z "$entry" ]; then
    fail "vrn4750-cli.1 has no entry beginning with $c"
    continue
  fi
  # One option a line of --help, under one or more names ("-o, --output <file>"): any will do.
  while read -r names; do
    named=false
    for o in $names; do
      [[ $shared == *" $o "* ]] && continue 2
      grep -qE -- "(^|[[ ])$o([] ]|$)" <<<"$entry" && named=true
    done
    $named || fail "the entry of $c does not name $names: $entry"
  done < <("$cli" "$c" --help | grep -E '^  -' | sed -E 's/^ +//; s/  .*//; s/ <[^>]*>//g; s/,//g')
done

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "${#pages[@]} manual pages checked"
