#!/usr/bin/env bash
# bash completion of vrn4750-cli, as bash-completion loads it, with the built program first on
# PATH: --port offers the ports `vrn4750-cli ports` lists (the system's serial ports and the
# network ports the window remembers), a network port completes across its colons, and compare
# offers the word "module" beside files.
# tst_completion.sh COMPLETION_FILE CLI_DIR
set -uo pipefail
completion="$1"
clidir="$2"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The window's settings (in the test's own home), with two typed network ports.
mkdir -p "$XDG_CONFIG_HOME"
printf '[link]\nnetworkPorts=tcp://192.0.2.7:4001, mbtcp://192.0.2.8:502\n' >"$XDG_CONFIG_HOME/vrn4750.conf"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch site.Vrn

# COMPREPLY for the words given, the last being the one completed, split as bash splits them
# out of the command line (LINE, or the words joined by spaces).
complete_words() {
  PATH="$clidir:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; line=$2; shift 2
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    COMP_LINE=${line:-$*}; COMP_POINT=${#COMP_LINE}
    _vrn4750_cli vrn4750-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "${LINE:-}" "$@"
}

listed=$(PATH="$clidir:$PATH" vrn4750-cli ports)
for port in tcp://192.0.2.7:4001 mbtcp://192.0.2.8:502; do
  grep -qxF "$port" <<<"$listed" || fail "ports does not list $port: $listed"
done
while read -r port; do
  [[ $port == *://* || -c $port ]] || fail "ports lists $port, which is no device"
done <<<"$listed"
[ "$(tail -2 <<<"$listed")" = $'tcp://192.0.2.7:4001\nmbtcp://192.0.2.8:502' ] ||
  fail "the network ports are not last, in their order"
offered=$(complete_words vrn4750-cli probe --port "")
[ "$(sort <<<"$offered")" = "$(sort <<<"$listed")" ] ||
  fail "--port offers $(wc -l <<<"$offered") names ($(head -3 <<<"$offered" | tr '\n' ' ')...), ports lists: $(tr '\n' ' ' <<<"$listed")"
! grep -qE '^/dev/tty[0-9]+$' <<<"$offered" || fail "--port offers virtual consoles"
# "tcp://192" reaches the function as the words "tcp", ":" and "//192"; bash puts the reply in
# place of the last.
[ "$(LINE="vrn4750-cli probe --port tcp://192" complete_words vrn4750-cli probe --port tcp : //192)" = "//192.0.2.7:4001" ] ||
  fail "a network port is not completed across its colons"

[ "$(complete_words vrn4750-cli compare mo)" = module ] || fail "compare does not offer module"
offered=$(complete_words vrn4750-cli compare module "")
grep -qx module <<<"$offered" && grep -qx site.Vrn <<<"$offered" ||
  fail "compare's second word: '$offered'"
[ "$(complete_words vrn4750-cli compare si)" = site.Vrn ] || fail "compare does not offer files"
[ "$(complete_words vrn4750-cli read-config -o si)" = site.Vrn ] || fail "-o does not offer files"

printf '# fleet\nnorth gen\t/dev/ttyS0\t1\nsouth\ttcp://192.0.2.7:4001\t2\n' >fleet.txt
[ "$(complete_words vrn4750-cli fleet fle)" = fleet.txt ] || fail "fleet does not offer the inventory file"
[ "$(complete_words vrn4750-cli fleet fleet.txt re)" = read-config ] || fail "fleet does not offer its commands"
offered=$(complete_words vrn4750-cli fleet fleet.txt probe --only "")
[ "$offered" = $'north gen\nsouth' ] || fail "--only offers '$offered', not the inventory's names"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "completion checked"
