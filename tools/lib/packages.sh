# Sourced by the tools: installs from Debian's packages whatever of the named ones is missing,
# and generates the locales that the tests run in.
# ensure_packages [--with-recommends] PACKAGE...
ensure_packages() {
  local recommends=--no-install-recommends
  if [ "${1:-}" = --with-recommends ]; then
    recommends=""
    shift
  fi
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # One install at a time, should two commands of ours need packages at once.
    (
      flock 9
      apt-get update -qq
      apt-get install -y -qq $recommends "${missing[@]}" >/dev/null
    ) 9>>/run/lock/complexcalc-packages.lock
  fi
  # tools/test.sh installs what every stage needs before any stage runs, each stage ending
  # here.
  if [ "${COMPLEXCALC_PACKAGES_ONLY:-0}" = 1 ]; then exit 0; fi
}

# ensure_architecture ARCH: lets dpkg install packages of ARCH (i386 for Wine's 32-bit side),
# once; ensure_packages then refreshes the lists that the new architecture needs.
ensure_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" && return 0
  (
    flock 9
    dpkg --print-foreign-architectures | grep -qx "$1" || dpkg --add-architecture "$1"
  ) 9>>/run/lock/complexcalc-packages.lock
}

# ensure_locales LANGUAGE_TERRITORY...: generates each named UTF-8 locale (ru_RU, de_DE) that
# the machine does not have yet; fails, with localedef's words, when one cannot be made.
ensure_locales() {
  local l output status=0
  for l in "$@"; do
    has_locale "$l" && continue
    output=$(localedef -i "$l" -f UTF-8 "$l.UTF-8" 2>&1) || true
    # localedef's exit code counts warnings too: the locale's presence is what matters.
    has_locale "$l" || { echo "could not generate $l.UTF-8: $output" >&2; status=1; }
  done
  return "$status"
}

has_locale() {
  locale -a 2>/dev/null | grep -qi "^$1\.utf-\?8$"
}
