#!/bin/sh
# The character file's MIME type as the desktop reads it: the shared-mime-info
# package file is well-formed (and valid, where the freedesktop schema is
# installed), update-mime-database takes it and knows *.chr as the type, and
# the menu entry opens files of that type with their path.
#
#   mime_test.sh SOURCE_DIR
set -eu
source=$1
xml="$source/packaging/org.vantorel.zaduzir.xml"
desktop="$source/packaging/org.vantorel.zaduzir.desktop"
type=application/x-vantorel-character

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

xmllint --noout "$xml" || fail "$xml is not well-formed"
schema=$(find /usr/share/shared-mime-info /usr/share/xml -name 'shared-mime-info*.rng' -o -name 'shared-mime-info*.xsd' 2>/dev/null | head -n 1 || true)
if [ -n "$schema" ]; then
    case $schema in
    *.rng) xmllint --noout --relaxng "$schema" "$xml" || fail "$xml does not follow $schema" ;;
    *) xmllint --noout --schema "$schema" "$xml" || fail "$xml does not follow $schema" ;;
    esac
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/packages"
cp "$xml" "$work/packages/"
update-mime-database "$work" >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "update-mime-database refused $xml"; }
grep -qx "$type" "$work/types" || fail "the database does not know $type"
grep -q ":$type:\*\.chr$" "$work/globs2" || fail "the database does not give *.chr to $type"
grep -q "$type" "$work/magic" || fail "the database has no content rule for $type"

grep -qx "MimeType=$type;" "$desktop" || fail "the menu entry does not open $type"
grep -qx 'Exec=zaduzir %f' "$desktop" || fail "the menu entry does not pass the file to the program"
echo "ok: $type for *.chr, opened by the menu entry"
