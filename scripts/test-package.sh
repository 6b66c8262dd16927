#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it the way a person and the distribution's
# tools would: every file in place, the menu entry, the AppStream metadata, the manual pages and
# lintian without an error; then the package is expanded into a folder of its own and Rovanta is
# started from there on a virtual display: its tables are made in the user's data folder and
# nothing is written beside the program.
#
#   bash scripts/test-package.sh [BUILD_DIR]      (default: build; the program and tools built)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/rovanta-package.XXXXXX")"
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null 2>&1 || { echo "test-package: $1 is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
}
cpack="${CPACK:-cpack}"
for tool in "$cpack" dpkg-deb lintian desktop-file-validate appstreamcli groff man; do need "$tool"; done

# --- the package ------------------------------------------------------------------------------
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
version="$(sed -n 's/^#define ROVANTA_VERSION "\(.*\)"$/\1/p' "$build/generated/rovantaVersion.h")"
deb="$work/out/rovanta_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$work/contents"
expected=(
  /usr/bin/rovanta /usr/bin/rovanta-lha /usr/bin/rovanta-sample /usr/bin/rovanta-report
  /usr/bin/rovanta-csv /usr/share/man/man1/rovanta-csv.1.gz
  /usr/share/rovanta/Rovanta.hlp /usr/share/rovanta/Rovanta_de.hlp
  /usr/share/applications/rovanta.desktop
  /usr/share/metainfo/example.rovanta.Rovanta.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/rovanta.svg
  /usr/share/man/man1/rovanta.1.gz /usr/share/man/man1/rovanta-lha.1.gz
  /usr/share/man/man1/rovanta-sample.1.gz /usr/share/man/man1/rovanta-report.1.gz
  /usr/share/doc/rovanta/copyright /usr/share/doc/rovanta/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/rovanta.png")
done
for language in de fr es it nl pt_BR; do
  expected+=("/usr/share/rovanta/translations/rovanta_${language}.qm")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing outside /usr, and nothing the program would write.
if grep -v '^/usr\(/\|$\)' "$work/contents" | grep -qv '^/\?$'; then
  fail "files outside /usr: $(grep -v '^/usr' "$work/contents" | tr '\n' ' ')"
fi

# The library dependencies come from dpkg-shlibdeps, not from a hand-written list.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libqt6core6 libqt6widgets6 libqt6printsupport6 libsqlite3-0 libstdc++6; do
  case ", $depends," in *", $library "*|*", $library,"*) ;; *) fail "Depends lacks $library: $depends" ;; esac
done
# Qt's own translations, so that its standard dialogs speak the language of ours.
case ", $depends," in *", qt6-translations-l10n,"*) ;; *) fail "Depends lacks qt6-translations-l10n: $depends" ;; esac

root="$work/root"
dpkg-deb -x "$deb" "$root"
for size in 16 48 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/rovanta.png"
  actual="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
  [ "$actual" = "${size}x${size}" ] || fail "$png is $actual"
done

# --- the distribution's checks ----------------------------------------------------------------
desktop-file-validate "$root/usr/share/applications/rovanta.desktop" || fail "desktop-file-validate"
# The menu entry and the software centre's description in every language of the interface.
for language in de fr es it nl pt_BR; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$root/usr/share/applications/rovanta.desktop" ||
      fail "the menu entry has no $key[$language]"
  done
  for tag in summary p li caption; do
    grep -q "<$tag xml:lang=\"$language\">" "$root/usr/share/metainfo/example.rovanta.Rovanta.metainfo.xml" ||
      fail "the metainfo has no $tag in $language"
  done
done
grep -qx 'Categories=Office;' "$root/usr/share/applications/rovanta.desktop" || fail "not in Office"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.rovanta.Rovanta.metainfo.xml" ||
  fail "appstreamcli validate"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings="$(zcat "$page" | groff -man -ww -z -Tutf8 2>&1 || true)"
  warnings+="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)"
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
lintian --fail-on error "$deb" 2>&1 | tee "$work/lintian.log" ||
  fail "lintian reports an error"
if grep -q '^E:' "$work/lintian.log"; then fail "lintian errors"; fi

# --- the installed program, started from the expanded package ---------------------------------
export XDG_DATA_HOME="$work/xdg" HOME="$work/home"
mkdir -p "$HOME"
[ "$("$root/usr/bin/rovanta" --version)" = "rovanta $version" ] || fail "rovanta --version"
"$root/usr/bin/rovanta" --help | grep -qxF "Data folder: $XDG_DATA_HOME/Rovanta" || fail "rovanta --help names another folder"
# The installed program finds its translations under share/rovanta.
LANGUAGE=de "$root/usr/bin/rovanta" --help | grep -qxF "Datenordner: $XDG_DATA_HOME/Rovanta" ||
  fail "rovanta --help is not in German with LANGUAGE=de"
for tool in rovanta-lha rovanta-sample rovanta-report rovanta-csv; do
  [ "$("$root/usr/bin/$tool" --version)" = "$tool $version" ] || fail "$tool --version"
done

before="$(cd "$root" && find . -printf '%p %s %T@ %m\n' | sort)"
cat >"$work/start.sh" <<'EOF'
# Runs on the virtual display: starts the program, waits for its tables, checks that its window
# carries the menu entry's class and the icon of the package's theme, and ends it.
"$1" &
pid=$!
for _ in $(seq 1 600); do
  if [ -f "$XDG_DATA_HOME/Rovanta/FF2.INI" ] && [ -f "$XDG_DATA_HOME/Rovanta/data/kxtbl101.FF2" ]; then
    sleep 1
    if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
      window="$(xdotool search --pid "$pid" --name '^Rovanta$' | head -n 1)"
      xprop -id "$window" WM_CLASS | grep -qF '"Rovanta"' || { echo "window class: $(xprop -id "$window" WM_CLASS)" >&2; kill "$pid"; exit 1; }
      xprop -id "$window" _NET_WM_ICON | grep -q '=' || { echo "the window has no icon" >&2; kill "$pid"; exit 1; }
    fi
    if kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null; exit 0; fi
    echo "the program ended by itself" >&2; exit 1
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its tables were made" >&2; exit 1; }
  sleep 0.1
done
kill "$pid"
echo "no tables after a minute" >&2
exit 1
EOF
# The icon theme of the expanded package is searched first, as the installed one would be.
export XDG_DATA_DIRS="$root/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/start.sh" "$root/usr/bin/rovanta" ||
    fail "the installed program did not make its tables in $XDG_DATA_HOME/Rovanta"
else
  QT_QPA_PLATFORM=offscreen bash "$work/start.sh" "$root/usr/bin/rovanta" ||
    fail "the installed program did not make its tables in $XDG_DATA_HOME/Rovanta"
fi
tables=$(find "$XDG_DATA_HOME/Rovanta/data" -name '*.FF2' | wc -l)
[ "$tables" -eq 8 ] || fail "$tables table files in $XDG_DATA_HOME/Rovanta/data, not 8"
after="$(cd "$root" && find . -printf '%p %s %T@ %m\n' | sort)"
[ "$before" = "$after" ] || fail "written under the expanded package: $(diff <(echo "$before") <(echo "$after") | tail -n +2)"

if [ "$failures" -ne 0 ]; then
  echo "test-package: $failures failures" >&2
  exit 1
fi
echo "test-package: the package and the installed program are sound"
