#!/usr/bin/env bash
# Runs a command (the test suite) beside a throw-away PostgreSQL server for the archive tests:
# a fresh cluster in a temporary folder, reached only on a Unix socket in that folder (no
# system service, no network port), removed when the command ends. The command finds it in
# VRN_TEST_PGHOST (the socket folder) and VRN_TEST_PGUSER (a superuser, trusted).
# testpg.sh COMMAND [ARGUMENTS...]
set -uo pipefail

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
dir=""
as_server=()
stop() {
  if [ -n "$dir" ]; then
    "${as_server[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
    rm -rf "$dir"
  fi
}
trap stop EXIT
trap 'exit 130' INT TERM

start() {
  if [ -z "$bindir" ]; then
    echo "testpg.sh: no PostgreSQL server installed (Debian package postgresql)"
    return 1
  fi
  # The server refuses to run as root: as root it runs as the postgres user, in a folder of
  # that user's.
  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || { echo "testpg.sh: there is no postgres user"; return 1; }
    as_server=(runuser -u postgres --)
  fi
  # The postgres user must reach the folder: as root, /tmp rather than a private TMPDIR.
  local base="${TMPDIR:-/tmp}"
  [ ${#as_server[@]} -eq 0 ] || base=/tmp
  dir=$(mktemp -d "$base/vrn-pg.XXXXXX") || return 1
  [ ${#as_server[@]} -eq 0 ] || chown postgres "$dir"
  chmod 0700 "$dir"
  local began
  began=$(date +%s%N)
  # Nothing here needs to survive a crash: no syncing to disk.
  if ! "${as_server[@]}" "$bindir/initdb" -D "$dir/data" -A trust -U vrntest -E UTF8 \
    --locale=C.UTF-8 --no-sync >"$dir/initdb.log" 2>&1; then
    echo "testpg.sh: initdb failed:"; cat "$dir/initdb.log"; return 1
  fi
  if ! "${as_server[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-k $dir -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    start >/dev/null 2>&1; then
    echo "testpg.sh: the server did not start:"; cat "$dir/server.log"; return 1
  fi
  echo "testpg.sh: PostgreSQL server on the socket in $dir (started in $((($(date +%s%N) - began) / 1000000)) ms)"
  export VRN_TEST_PGHOST="$dir" VRN_TEST_PGUSER=vrntest
}

# Where no server can be started the command still runs: the PostgreSQL tests then say that
# they were skipped (or fail, where VRN_REQUIRE_PG=1 asks for them).
start || echo "testpg.sh: the PostgreSQL archive tests will not run"
"$@"
exit $?
