#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it as dpkg would install it and
# checks what an installed tool needs: every file in its place, the programs run from there,
# the desktop entry and metainfo validate, the manual page names every command and option the
# program has, bash completion offers them, and lintian finds no error.
# tst_package.sh BUILD_DIR WORK_DIR VERSION
set -uo pipefail
build="$1"
work="$2"
version="$3"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
deb="$work/vrn4750_${version}_amd64.deb"
if ! (cd "$build" && cpack --config CPackConfig.cmake -B "$work/cpack" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
mv "$work/cpack/vrn4750_${version}_amd64.deb" "$deb" || { echo "FAIL: no $(basename "$deb")"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }

for f in usr/bin/vrn4750 usr/bin/vrn4750-cli usr/bin/vrn4750-sim \
  usr/share/applications/vrn4750.desktop \
  usr/share/icons/hicolor/scalable/apps/vrn4750.svg \
  usr/share/metainfo/org.vrn4750.vrn4750.metainfo.xml \
  usr/share/man/man1/vrn4750.1.gz usr/share/man/man1/vrn4750-cli.1.gz \
  usr/share/man/man1/vrn4750-sim.1.gz \
  usr/share/bash-completion/completions/vrn4750-cli \
  usr/share/doc/vrn4750/copyright usr/share/doc/vrn4750/changelog.gz; do
  [ -s "$root/$f" ] || fail "$f is missing from the package"
done
for f in usr/bin/vrn4750 usr/bin/vrn4750-cli usr/bin/vrn4750-sim; do
  [ -x "$root/$f" ] || fail "$f is not executable"
done

# The control data: the version, the libraries found by dpkg-shlibdeps, the fonts.
control=$(dpkg-deb -f "$deb")
grep -qx "Version: $version" <<<"$control" || fail "package version is not $version"
for dep in libqt6serialport6 libqt6widgets6 libqt6printsupport6 fonts-liberation fonts-noto-cjk; do
  grep -q "^Depends:.*\b$dep\b" <<<"$control" || fail "Depends lacks $dep"
done

cli="$root/usr/bin/vrn4750-cli"
export QT_QPA_PLATFORM=offscreen
for program in vrn4750 vrn4750-cli vrn4750-sim; do
  out=$("$root/usr/bin/$program" --version 2>&1)
  [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
done
if "$cli" defaults -o "$work/defaults.Vrn" >"$work/defaults.log" 2>&1; then
  [ -s "$work/defaults.Vrn" ] || fail "defaults wrote no file"
else
  fail "vrn4750-cli defaults: $(cat "$work/defaults.log")"
fi

desktop-file-validate "$root/usr/share/applications/vrn4750.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic \
  "$root/usr/share/metainfo/org.vrn4750.vrn4750.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }

# The manual page against --help: every command, and every option of every command.
man=$(zcat "$root/usr/share/man/man1/vrn4750-cli.1.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
commands=$("$cli" --help | awk '/^Commands:/ {on = 1; next} /^$/ {on = 0} on {print $1}')
[ "$(wc -w <<<"$commands")" -gt 1 ] || fail "--help lists no commands"
for c in $commands; do
  grep -qE "(^|[ .\"])$c([ \"]|$)" <<<"$man" || fail "the manual page lacks the command $c"
  "$cli" "$c" --help | head -1 | grep -q "^Usage: vrn4750-cli $c \[options\]" ||
    fail "$c --help does not start with its usage"
  for o in $("$cli" "$c" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    grep -qF -- "$o" <<<"$man" || fail "the manual page lacks $o of $c"
  done
done
for status in 0 1 2; do
  "$cli" --help | grep -qE "^  $status  " || fail "--help does not explain exit status $status"
  grep -qE "^(\.B )?$status$" <<<"$man" || fail "the manual page does not explain exit status $status"
done

# Bash completion, as bash-completion loads it, with the unpacked program first on PATH.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  complete_words() {
    PATH="$root/usr/bin:$PATH" bash -c '
      source /usr/share/bash-completion/bash_completion
      source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _vrn4750_cli vrn4750-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
      printf "%s\n" "${COMPREPLY[@]}"' _ "$root/usr/share/bash-completion/completions/vrn4750-cli" "$@"
  }
  [ "$(complete_words vrn4750-cli read-c)" = read-config ] || fail "completion of a command"
  complete_words vrn4750-cli status --w | grep -qx -- --watch || fail "completion of an option"
  [ "$(complete_words vrn4750-cli remote st | sort | tr '\n' ' ')" = "start stop " ] ||
    fail "completion of a command's word"
else
  echo "bash-completion is not installed: completion not tried"
fi

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
  cat "$work/lintian.log"
else
  echo "lintian is not installed: not run"
fi

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "package $(basename "$deb") checked"
