# Sourced by werkzeuge/testen and werkzeuge/plattformen: the processor seconds (user and
# system) of the calling shell's ended children so far, or of the subshell whose process number
# is in `cpu_prozess` (a command substitution's own $BASHPID would be the wrong one). On a shared
# machine they say more about a step's cost than its seconds on the clock.
kinder_cpu() {
  local felder
  read -ra felder </proc/"${cpu_prozess:-$$}"/stat
  # cutime and cstime (fields 16 and 17), in clock ticks
  echo $((felder[15] + felder[16]))
}

# Clock ticks as seconds with two decimals.
cpu_sekunden() {
  local ticks=$1 hz
  hz=$(getconf CLK_TCK)
  printf '%d.%02d' $((ticks / hz)) $((ticks % hz * 100 / hz))
}
