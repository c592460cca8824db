# Sourced by the stages that compare the result dump (tests/differential/results_dump) of
# another system or processor with the one of x86-64 Linux.

# compare_dumps DUMP NAME OTHER_DUMP OTHER_NAME: compares the text, math and complex lines
# of the two dumps kind by kind (each kind into DUMP-KIND.txt beside DUMP.txt), prints the first
# lines that differ, and sets dump_texts, dump_maths and dump_results to the first dump's
# counts. Returns 1 when a kind differs or the first dump has none of one.
compare_dumps() {
  local one=${1%.txt} name=$2 other=${3%.txt} other_name=$4 kind status=0
  for kind in text math complex; do
    grep "^$kind " "$one.txt" >"$one-$kind.txt" || true
    grep "^$kind " "$other.txt" >"$other-$kind.txt" || true
  done
  dump_texts=$(wc -l <"$one-text.txt")
  dump_maths=$(wc -l <"$one-math.txt")
  dump_results=$(wc -l <"$one-complex.txt")
  if [ "$dump_texts" -eq 0 ] || [ "$dump_maths" -eq 0 ] || [ "$dump_results" -eq 0 ]; then
    echo "the $name result dump has $dump_texts text, $dump_maths math and $dump_results" \
      "result lines" >&2
    status=1
  fi
  if ! cmp -s "$one-text.txt" "$other-text.txt"; then
    echo "texts that differ ($name <, $other_name >):"
    { diff "$one-text.txt" "$other-text.txt" || true; } | head -n 20
    echo "FloatToStr differs between $name and $other_name" >&2
    status=1
  fi
  if ! cmp -s "$one-math.txt" "$other-math.txt"; then
    echo "arctangents and logarithms that differ ($name <, $other_name >):"
    { diff "$one-math.txt" "$other-math.txt" || true; } | head -n 20
    echo "the core's Atan or Log differs between $name and $other_name" >&2
    status=1
  fi
  if ! cmp -s "$one-complex.txt" "$other-complex.txt"; then
    echo "results that differ ($name <, $other_name >):"
    { diff "$one-complex.txt" "$other-complex.txt" || true; } | head -n 20
    local differing
    differing=$({ diff "$one-complex.txt" "$other-complex.txt" || true; } | grep -c '^<' || true)
    echo "$differing of $dump_results $name result lines differ on $other_name" >&2
    status=1
  fi
  return "$status"
}
