# Sourced by run-tests.sh: starts a throw-away PostgreSQL server for the database tests and
# stops it when the calling shell exits. The server runs from a temporary folder on a free port
# of 127.0.0.1 with its socket in that folder; the test role gets a random password. The
# address goes to the tests in KOLVEX_TEST_PG_HOST, _PORT, _DATABASE, _USER and _PASSWORD.
# Without the server binaries nothing is started and the server tests skip (or fail under CI).

kolvex_pg_bin=""
for dir in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  if [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ]; then kolvex_pg_bin=$dir; break; fi
done

kolvex_pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

kolvex_pg_stop() {
  if [ -n "${kolvex_pg_dir:-}" ] && [ -d "$kolvex_pg_dir" ]; then
    kolvex_pg_as_owner "$kolvex_pg_bin/pg_ctl" -D "$kolvex_pg_dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$kolvex_pg_dir"
  fi
}

kolvex_pg_start() {
  if [ -z "$kolvex_pg_bin" ]; then
    echo "PostgreSQL server binaries not found: the PostgreSQL and ODBC tests skip." >&2
    return 0
  fi
  kolvex_pg_dir=$(mktemp -d "${TMPDIR:-/tmp}/kolvex-pg.XXXXXX")
  trap kolvex_pg_stop EXIT
  trap 'exit 130' INT TERM
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$kolvex_pg_dir"; fi
  chmod 700 "$kolvex_pg_dir"
  # 24 characters: within what the login dialog takes.
  password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
  printf '%s\n' "$password" >"$kolvex_pg_dir/pw"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$kolvex_pg_dir/pw"; fi
  kolvex_pg_as_owner "$kolvex_pg_bin/initdb" -D "$kolvex_pg_dir/data" -U kolvex_admin -E UTF8 \
    --locale=C --auth-local=trust --auth-host=scram-sha-256 >"$kolvex_pg_dir/initdb.log" 2>&1 || {
      cat "$kolvex_pg_dir/initdb.log" >&2; return 1; }
  port=$(( 20000 + $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 20000 ))
  tries=0
  until kolvex_pg_as_owner "$kolvex_pg_bin/pg_ctl" -D "$kolvex_pg_dir/data" -l "$kolvex_pg_dir/server.log" -w \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $kolvex_pg_dir -c fsync=off" start >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 10 ]; then cat "$kolvex_pg_dir/server.log" >&2; return 1; fi
    port=$((port + 1))
  done
  kolvex_pg_as_owner "$kolvex_pg_bin/psql" -h "$kolvex_pg_dir" -p "$port" -U kolvex_admin -d postgres -q \
    -v ON_ERROR_STOP=1 -v pw="$password" >/dev/null <<'SQL'
CREATE ROLE kolvex_test LOGIN PASSWORD :'pw';
CREATE DATABASE kolvex_test OWNER kolvex_test;
SQL
  rm -f "$kolvex_pg_dir/pw"
  export KOLVEX_TEST_PG_HOST=127.0.0.1 KOLVEX_TEST_PG_PORT=$port KOLVEX_TEST_PG_DATABASE=kolvex_test \
    KOLVEX_TEST_PG_USER=kolvex_test KOLVEX_TEST_PG_PASSWORD=$password
  echo "PostgreSQL test server on 127.0.0.1:$port"
}
