# Sourced by the monkey stages. fresh_seed: a seed from the clock, printed by a failed run so
# that it can be replayed; odd, because a monkey runs an odd seed in its comma locale.
fresh_seed() {
  echo $((($(date +%s%N) / 1000 % 1000000000) * 2 + 1))
}
