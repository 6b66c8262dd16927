#!/usr/bin/env bash
# Compares our archive tool with two independent LHA tools on the same files, whole runs as a user
# starts them:
#   - compression with -lh5-: rovanta-lha c -m 5 against jlha (time and packed size);
#   - expansion of the same archive: rovanta-lha x against lhasa x.
# Targets: our packed data is never larger than jlha's, our compression takes at most a third of
# jlha's time, and our expansion is not slower than lhasa's.
#
# Then the eight table files of the backup benchmark (100 vehicles, 100,000 fuel and 20,000
# service rows, made by rovanta-sample) archived whole by rovanta-lha c -m 5, by zip -q -6 (what a
# user would do by hand), by jlha and by 7z at level 5 (when installed), each time and size beside
# zip's. Targets: our time at most 0.8 times zip's, our archive at most 37% of the tables.
#
# Usage: bench/archive/compare.sh [BIN_DIR]      (BIN_DIR defaults to build/bin)
# Environment: RUNS (timed runs per command, the fastest counts; default 5), KEEP=1 keeps the
# work folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
ours=$bin/rovanta-lha
sample=$bin/rovanta-sample
runs=${RUNS:-5}

for tool in "$ours" "$sample" jlha lhasa zip python3; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "missing: $tool" >&2
    exit 2
  fi
done

work=$(mktemp -d /tmp/rovanta-lha-bench.XXXXXX)
if [[ "${KEEP:-0}" != 1 ]]; then
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/data"

# ---- the files ---------------------------------------------------------------------------------

# About 4 MB of plain English text.
{
  cat /usr/share/common-licenses/*
  find /usr/share/doc -type f \( -name copyright -o -name '*.txt' \) 2> /dev/null | LC_ALL=C sort |
    xargs cat 2> /dev/null || true
} | head -c 4000000 > "$work/data/text.txt" || true

# An executable.
cp "$(command -v cmake || command -v bash)" "$work/data/binary.elf"

# A table file of 100,000 fuel purchases.
python3 - "$work/data/fuel.db" << 'EOF'
import random, sqlite3, sys
random.seed(2004)
db = sqlite3.connect(sys.argv[1])
db.execute("""CREATE TABLE fuel (InternalID INTEGER PRIMARY KEY AUTOINCREMENT, VehicleID INTEGER,
  PurchaseDate INTEGER, LastOdom REAL, ThisOdom REAL, Gallons REAL, Amount REAL, StationID INTEGER)""")
db.execute("CREATE INDEX VehicleDate ON fuel (VehicleID, PurchaseDate)")
odometer = {v: random.randint(1000, 90000) for v in range(1, 9)}
rows = []
for i in range(100000):
    v = random.randint(1, 8)
    last = odometer[v]
    odometer[v] += random.randint(150, 450)
    gallons = round(random.uniform(6, 20), 3)
    rows.append((v, 145000 + i // 20, last, odometer[v], gallons,
                 round(gallons * random.uniform(1.1, 3.9), 2), random.randint(1, 40)))
db.executemany("INSERT INTO fuel (VehicleID, PurchaseDate, LastOdom, ThisOdom, Gallons, Amount,"
               " StationID) VALUES (?,?,?,?,?,?,?)", rows)
db.commit()
EOF

# ---- timing ------------------------------------------------------------------------------------

# best_time SETUP COMMAND: the fastest of $runs runs of COMMAND (seconds), SETUP run before each
# and not timed. Uses hyperfine when it is installed.
best_time() {
  local setup=$1 cmd=$2
  if command -v hyperfine > /dev/null 2>&1; then
    hyperfine --style none --runs "$runs" --prepare "$setup" --export-json "$work/hf.json" \
      "$cmd" > /dev/null 2>&1
    python3 -c 'import json,sys; print("%.3f" % json.load(open(sys.argv[1]))["results"][0]["min"])' \
      "$work/hf.json"
    return
  fi
  local best="" i start end t
  for ((i = 0; i < runs; i++)); do
    bash -c "$setup" > /dev/null 2>&1
    start=$(date +%s.%N)
    bash -c "$cmd" > /dev/null 2>&1
    end=$(date +%s.%N)
    t=$(python3 -c "print('%.3f' % ($end - $start))")
    if [[ -z "$best" ]] || python3 -c "import sys; sys.exit(0 if $t < $best else 1)"; then
      best=$t
    fi
  done
  echo "$best"
}

# The packed size of the one entry of an archive, as lhasa lists it.
packed_size() {
  lhasa v "$1" | awk 'seen { print ($1 ~ /^\[/ ? $2 : $3); exit } /^-----/ { seen = 1 }'
}

# ---- the runs ----------------------------------------------------------------------------------

cd "$work"
printf '%-11s %10s | %10s %10s %6s | %8s %8s %6s | %8s %8s %6s | %s\n' \
  file size "ours" jlha ratio "c ours" "c jlha" speed "x ours" "x lhasa" ratio result
overall=PASS
for name in text.txt binary.elf fuel.db; do
  path=data/$name
  size=$(stat -c %s "$path")

  # Both archivers run in the data folder, so that the entries carry the bare file name.
  c_ours=$(best_time "rm -f ours.lzh" "cd data && '$ours' c -m 5 ../ours.lzh '$name'")
  c_jlha=$(best_time "rm -f jlha.lzh" "cd data && jlha ao5 ../jlha.lzh '$name'")
  rm -f ours.lzh jlha.lzh
  (cd data && "$ours" c -m 5 ../ours.lzh "$name" > /dev/null)
  (cd data && jlha ao5 ../jlha.lzh "$name" > /dev/null 2>&1)
  p_ours=$(packed_size ours.lzh)
  p_jlha=$(packed_size jlha.lzh)

  x_ours=$(best_time "rm -rf xo && mkdir xo" "'$ours' x -d xo ours.lzh")
  x_lhasa=$(best_time "rm -rf xl && mkdir xl" "cd xl && lhasa xq ../ours.lzh")
  # Both must give back the file.
  rm -rf xo xl && mkdir xo xl
  "$ours" x -d xo ours.lzh > /dev/null
  (cd xl && lhasa xq ../ours.lzh)
  # (The entry name may have been upper-cased: the one file written is compared.)
  cmp -s "$(find xo -type f | head -n 1)" "$path" ||
    { echo "our expansion of $name differs" >&2; overall=FAIL; }
  cmp -s "$(find xl -type f | head -n 1)" "$path" ||
    { echo "lhasa's expansion of $name differs" >&2; overall=FAIL; }

  read -r size_ratio speed x_ratio result < <(python3 - "$p_ours" "$p_jlha" "$c_ours" "$c_jlha" \
    "$x_ours" "$x_lhasa" << 'EOF'
import sys
p_ours, p_jlha = int(sys.argv[1]), int(sys.argv[2])
c_ours, c_jlha, x_ours, x_lhasa = map(float, sys.argv[3:7])
speed = c_jlha / max(c_ours, 1e-3)
ok = p_ours <= p_jlha and speed >= 3.0 and x_ours <= x_lhasa
print("%.4f %.1fx %.2f %s" % (p_ours / p_jlha, speed, x_ours / max(x_lhasa, 1e-3),
                             "PASS" if ok else "FAIL"))
EOF
  )
  [[ "$result" == PASS ]] || overall=FAIL
  printf '%-11s %10d | %10d %10d %6s | %8s %8s %6s | %8s %8s %6s | %s\n' \
    "$name" "$size" "$p_ours" "$p_jlha" "$size_ratio" "$c_ours" "$c_jlha" "$speed" \
    "$x_ours" "$x_lhasa" "$x_ratio" "$result"
done
echo "packed sizes in bytes (ours <= jlha); times in seconds, fastest of $runs whole runs;"
echo "speed = jlha time / our time (>= 3x); x ratio = our time / lhasa time (<= 1)"

# ---- the benchmark tables ----------------------------------------------------------------------

"$sample" --data "$work/tables" --vehicles 100 --fuel 100000 --fuel-first-vehicle 10000 \
  --service 20000 --seed 1 --today 2024-06-30 > /dev/null
tables_bytes=$(cat "$work"/tables/*.FF2 | wc -c)
peers=(ours zip jlha)
declare -A make=(
  [ours]="cd tables && '$ours' c -m 5 ../t.ours *.FF2"
  [zip]="cd tables && zip -q -6 ../t.zip *.FF2"
  [jlha]="cd tables && jlha a1o5q ../t.jlha *.FF2"
)
if command -v 7z > /dev/null 2>&1; then
  peers+=(7z)
  make[7z]="cd tables && 7z a -bd -mx=5 ../t.7z *.FF2"
fi
declare -A secs bytes
for peer in "${peers[@]}"; do
  secs[$peer]=$(best_time "rm -f t.$peer" "${make[$peer]}")
  rm -f "t.$peer"
  bash -c "${make[$peer]}" > /dev/null 2>&1
  bytes[$peer]=$(stat -c %s "t.$peer")
done
# Our archive must give the tables back through the independent extractor.
rm -rf xt && mkdir xt
(cd xt && lhasa xq ../t.ours)
for f in tables/*.FF2; do
  cmp -s "$f" "$(find xt -iname "$(basename "$f")" | head -n 1)" ||
    { echo "lhasa's expansion of $(basename "$f") differs" >&2; overall=FAIL; }
done

echo
printf 'tables: %d bytes in %d files\n' "$tables_bytes" "$(ls tables/*.FF2 | wc -l)"
printf '%-6s %8s %10s %8s %8s %8s\n' tool seconds bytes "% tables" "t / zip" "b / zip"
for peer in "${peers[@]}"; do
  python3 - "$peer" "${secs[$peer]}" "${bytes[$peer]}" "$tables_bytes" "${secs[zip]}" \
    "${bytes[zip]}" << 'EOF'
import sys
peer, t, b, n, tz, bz = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), \
    float(sys.argv[5]), int(sys.argv[6])
print("%-6s %8.3f %10d %7.1f%% %8.2f %8.3f" % (peer, t, b, 100.0 * b / n, t / max(tz, 1e-3), b / bz))
EOF
done
tables_result=$(python3 - "${secs[ours]}" "${secs[zip]}" "${bytes[ours]}" "$tables_bytes" << 'EOF'
import sys
t, tz, b, n = map(float, sys.argv[1:5])
print("PASS" if t <= 0.8 * tz and b <= 0.37 * n else "FAIL")
EOF
)
echo "tables: ours at most 0.8x zip's time and 37% of the tables: $tables_result"
[[ "$tables_result" == PASS ]] || overall=FAIL
echo "overall: $overall"
[[ "$overall" == PASS ]]
