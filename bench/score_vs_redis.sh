#!/usr/bin/env bash
# The score server's posts and list reads beside Redis in one run, on this machine:
#   Redis 7 (Debian's redis-server) on one core, appendonly with appendfsync always: every ZADD is on the
#   disk before its reply; `ZADD board GT score member` and `ZREVRANGE board 0 19 WITHSCORES` from
#   redis-benchmark, 32 clients, 10,000 members seeded.
#   vantrek-score (release) on two cores, SQLite synchronous FULL-equivalent, then PostgreSQL
#   (synchronous_commit on) when installed: form posts and 20-row world lists from wrk, 32 keep-alive
#   connections, 10,000 players seeded.
# Prints each rate, the requests per processor second, and our figures over Redis's (reads per core: our
# rate over two). Every process it starts it stops by pid.
#   bench/score_vs_redis.sh [release build folder]      BENCH_SECONDS=10 by default, NO_POSTGRES=1 skips it
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
score="$build/apps/vantrek-score/vantrek-score"
seconds="${BENCH_SECONDS:-10}"
clients=32
members=10000
[ -x "$score" ] || { echo "no $score: build the release preset first" >&2; exit 1; }
for tool in redis-server redis-benchmark redis-cli wrk taskset; do
  command -v "$tool" >/dev/null || { echo "no $tool: run scripts/setup" >&2; exit 1; }
done
# Servers on the first cores, their load on the others.
last=$(($(nproc) - 1))
load_cores="2-$last"

tmp="$(mktemp -d /tmp/vantrek-score-vs-redis.XXXXXX)"
pids=()
stop_all() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap stop_all EXIT

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Processor seconds a process has used, all its threads (the fields after its name, which may hold spaces).
cpu_seconds() {
  sed 's/.*) //' "/proc/$1/stat" | awk -v tick="$(getconf CLK_TCK)" '{ printf "%.2f", ($12 + $13) / tick }'
}

# "rate cpu": requests a second from redis-benchmark's CSV line, and Redis's processor seconds meanwhile.
redis_rate() {
  local before rate
  before=$(cpu_seconds "$redis_pid")
  rate=$(taskset -c "$load_cores" redis-benchmark -h 127.0.0.1 -p "$redis_port" -c "$clients" --csv "$@" |
    awk -F'"' 'NR == 2 { print $4 }')
  echo "$rate $(echo "$(cpu_seconds "$redis_pid") - $before" | bc -l)"
}

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# ---- Redis
redis_port=$(free_port)
mkdir "$tmp/redis"
taskset -c 0 redis-server --bind 127.0.0.1 --port "$redis_port" --dir "$tmp/redis" --save "" \
  --appendonly yes --appendfsync always --daemonize no --logfile "$tmp/redis/log" &
redis_pid=$!
pids+=("$redis_pid")
until redis-cli -p "$redis_port" ping >/dev/null 2>&1; do sleep 0.05; done
# The members redis-benchmark's __rand_int__ names, m:000000000000 to m:000000009999, with low scores so
# that the posted ones (0 to 9,999) beat them at first.
for ((first = 0; first < members; first += 1000)); do
  args=()
  for ((i = first; i < first + 1000; i++)); do args+=($((i % 100)) "$(printf 'm:%012d' "$i")"); done
  redis-cli -p "$redis_port" ZADD board "${args[@]}" >/dev/null
done
[ "$(redis-cli -p "$redis_port" ZCARD board)" = "$members" ] || { echo "redis: seeding failed" >&2; exit 1; }
# A ZADD GT that changes nothing is not written to the append-only file, and so waits for no fsync,
# while every post of ours is a commit (name, country and races are kept whatever the score): the share
# of ZADDs that were written is counted, and a second run in which each one adds a member writes them all.
redis_changes() {
  redis-cli -p "$redis_port" INFO persistence | awk -F: '/^rdb_changes_since_last_save/ { print $2 + 0 }'
}
redis_posts_n=$((seconds * 30000))
redis_reads_n=$((seconds * 150000))
changes_before=$(redis_changes)
read -r redis_gt_posts redis_gt_posts_cpu < <(redis_rate -n "$redis_posts_n" -r "$members" \
  ZADD board GT __rand_int__ m:__rand_int__)
redis_gt_written=$(echo "($(redis_changes) - $changes_before) / $redis_posts_n" | bc -l)
[ "$(redis-cli -p "$redis_port" ZCARD board)" = "$members" ] || { echo "redis: members changed" >&2; exit 1; }
read -r redis_reads redis_reads_cpu < <(redis_rate -n "$redis_reads_n" ZREVRANGE board 0 19 WITHSCORES)
changes_before=$(redis_changes)
read -r redis_posts redis_posts_cpu < <(redis_rate -n "$redis_posts_n" -r 1000000000 \
  ZADD board GT __rand_int__ m:__rand_int__)
redis_written=$(echo "($(redis_changes) - $changes_before) / $redis_posts_n" | bc -l)
kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'

# "rate per-cpu-second" of one wrk run against the server started last; posts must all be answered "Done".
wrk_rate() {
  local url="$1" script="$2" before
  before=$(cpu_seconds "${pids[-1]}")
  taskset -c "$load_cores" wrk -t 4 -c "$clients" -d "$seconds" -s "$here/score_vs_redis/$script" "$url" >"$tmp/wrk"
  awk '/^failed/ && $2 != 0 { print "not saved: " $2 > "/dev/stderr"; exit 1 }
       /[0-9]+ requests in/ { n = $1 } /^Requests\/sec/ { rate = $2 } END { print rate, n }' "$tmp/wrk" |
    { read -r rate n; echo "$rate $(echo "$n / ($(cpu_seconds "${pids[-1]}") - $before)" | bc -l)"; }
}

# vantrek-score on a database: prints "posts posts-per-cpu-second reads reads-per-cpu-second".
measure_score() {
  local db="$1" folder="$tmp/score-$2"
  mkdir -p "$folder"
  taskset -c 0,1 "$score" --address 127.0.0.1 --port 0 --port-file "$folder/port" --db "$db" --threads 2 \
    --rate-address 0 --rate-device 0 --access-log off 2>"$folder/log" &
  pids+=($!)
  until [ -s "$folder/port" ]; do sleep 0.05; done
  local url="http://127.0.0.1:$(cat "$folder/port")"
  # wrk runs for its whole duration even once every thread has stopped: short runs, again until one has
  # posted every player (each run posts them from the first, so a player is never added twice).
  until taskset -c "$load_cores" wrk -t 4 -c "$clients" -d 3 -s "$here/score_vs_redis/seed.lua" "$url" -- 4 |
    awk -v players="$members" '/requests in/ { exit !($1 >= players) }'; do :; done
  local posts reads
  posts=$(wrk_rate "$url" post.lua)
  reads=$(wrk_rate "$url" list.lua)
  # The same gate as Redis's: a full list of 20 rows after the storm.
  local rows
  rows=$(curl -s -d 'table=useVantrek&limit=20' "$url/vantrek/GetScoreVantrek.php" | grep -c ';')
  [ "$rows" -eq 20 ] || { echo "score ($2): the list has lost rows" >&2; exit 1; }
  kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'
  echo "$posts $reads"
}

ratio() { printf '%.2f' "$(echo "$1" | bc -l)"; }
redis_posts_per_cpu=$(echo "$redis_posts_n / $redis_posts_cpu" | bc -l)
redis_reads_per_cpu=$(echo "$redis_reads_n / $redis_reads_cpu" | bc -l)
report() {
  local name="$1" posts="$2" posts_cpu="$3" reads="$4" reads_cpu="$5"
  printf '%-38s posts %7.0f/s %7.0f/cpu-s   reads %7.0f/s %7.0f/cpu-s\n' "$name" "$posts" "$posts_cpu" \
    "$reads" "$reads_cpu"
  printf '%-38s posts %7sx      %7sx        reads %5sx/core %5sx\n' "  over Redis" \
    "$(ratio "$posts / $redis_posts")" "$(ratio "$posts_cpu / $redis_posts_per_cpu")" \
    "$(ratio "$reads / 2 / $redis_reads")" "$(ratio "$reads_cpu / $redis_reads_per_cpu")"
  printf '%-38s posts %7sx\n' "  over Redis with its ZADDs as counted" "$(ratio "$posts / $redis_gt_posts")"
}

read -r sqlite_posts sqlite_posts_cpu sqlite_reads sqlite_reads_cpu < <(measure_score "$tmp/score.sqlite" sqlite)
postgres=()
if [ -z "${NO_POSTGRES:-}" ] && bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1) && [ -n "$bin" ]; then
  # A cluster of its own on loopback, every commit flushed (fsync and synchronous_commit on, the defaults).
  mkdir "$tmp/pg"
  as_postgres=()
  if [ "$(id -u)" = 0 ]; then chmod 711 "$tmp"; chown postgres "$tmp/pg"; as_postgres=(setpriv --reuid=postgres --regid=postgres --clear-groups); fi
  "${as_postgres[@]}" "$bin/initdb" -D "$tmp/pg/data" --auth=trust --username=vantrek --no-instructions >/dev/null
  pg_port=$(free_port)
  taskset -c 0,1 "${as_postgres[@]}" "$bin/postgres" -D "$tmp/pg/data" -p "$pg_port" -c listen_addresses=127.0.0.1 \
    -c unix_socket_directories="$tmp/pg" -c synchronous_commit=on >"$tmp/pg/log" 2>&1 &
  pg_pid=$!
  pids+=("$pg_pid")
  until "$bin/pg_isready" -q -h 127.0.0.1 -p "$pg_port"; do sleep 0.1; done
  postgres=($(measure_score "postgresql://vantrek@127.0.0.1:$pg_port/postgres" postgres))
  kill -INT "$pg_pid"; wait "$pg_pid" 2>/dev/null || true; unset 'pids[-1]'
fi

printf '%-38s posts %7.0f/s %7.0f/cpu-s   (%.0f %% of the ZADDs written: 10,000 members)\n' \
  "Redis, 1 core, appendfsync always" "$redis_gt_posts" "$(echo "$redis_posts_n / $redis_gt_posts_cpu" | bc -l)" \
  "$(echo "$redis_gt_written * 100" | bc -l)"
printf '%-38s posts %7.0f/s %7.0f/cpu-s   reads %7.0f/s %7.0f/cpu-s\n' \
  "Redis, every ZADD written ($(printf '%.0f' "$(echo "$redis_written * 100" | bc -l)") %)" \
  "$redis_posts" "$redis_posts_per_cpu" "$redis_reads" "$redis_reads_per_cpu"
report "vantrek-score, 2 cores, SQLite FULL" "$sqlite_posts" "$sqlite_posts_cpu" "$sqlite_reads" "$sqlite_reads_cpu"
[ ${#postgres[@]} -eq 0 ] || report "vantrek-score, 2 cores, PostgreSQL" "${postgres[@]}"
