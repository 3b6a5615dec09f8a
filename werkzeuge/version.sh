# Sourced by the scripts that build what users get: the program's one version number, taken
# from project(VERSION) in CMakeLists.txt ($version), and the time that the build's files carry
# (SOURCE_DATE_EPOCH, exported): the last commit's unless the caller sets one, so that two builds
# of the same commit give the same bytes; in sources without their Git history, the time of the
# changelog's newest entry.
version=$(sed -n 's/^project(Ableitung VERSION \([0-9][0-9.]*\) .*/\1/p' "$wurzel/CMakeLists.txt")
if [ -z "$version" ]; then
  echo "FEHLER: keine Version in project(Ableitung VERSION ...) von $wurzel/CMakeLists.txt" >&2
  exit 1
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$wurzel" log -1 --format=%ct 2>/dev/null || true)
  if [ -z "$SOURCE_DATE_EPOCH" ]; then
    SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' "$wurzel/packaging/changelog" | head -n 1)" +%s)
  fi
fi
export SOURCE_DATE_EPOCH
