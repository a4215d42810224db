#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target for the given seconds (default 10) on its
# seeds in fuzz/corpus/<target>/. New inputs go to build/fuzz/corpus/<target>/, never into the seeds;
# a crash, hang or sanitizer report keeps its input under build/fuzz/artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

failed=()
for seeds in fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  work="$build/corpus/$target"
  mkdir -p "$work" "$build/artifacts"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$target-")
  [ "$target" != ads_data_file_fuzzer ] && options+=(-dict=fuzz/json.dict)
  echo "== $target for ${seconds} s"
  if ! "$build/bin/$target" "${options[@]}" "$work" "$seeds" >"$build/$target.log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$build/$target.log"
  fi
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|#[0-9]+ +DONE)' "$build/$target.log" || true
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs under $build/artifacts/)"
  exit 1
fi
echo "every fuzz target ran ${seconds} s without a finding"
