#!/usr/bin/env bash
# Usage: symbols_test.sh OBJDUMP PLUGIN
# The plug-in exports _mexFunction alone, and imports only the standard library and the C functions
# of the layer, from files that can be found.
set -euo pipefail
objdump=$1
plugin=$2

fail() {
  echo "$plugin: $*" >&2
  exit 1
}

headers=$("$objdump" -p "$plugin")
if [[ $plugin == *.mexw* ]]; then
  exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] .*\b\(\w\+\)$/\1/p' \
    <<<"$headers")
  imports=$(sed -n '/DLL Name: libsfun_mex/,/^$/p' <<<"$headers" | awk '$2 ~ /^[0-9]+$/ {print $3}')
  libraries=$(awk '/DLL Name:/ {print $3}' <<<"$headers")
  folder=$(dirname "$plugin")
  for dll in $("$objdump" -p "$plugin" "$folder"/*.dll "$folder/sfun_host.exe" |
    awk '/DLL Name:/ && $3 !~ /^(KERNEL32|msvcrt)\.dll$/ {print $3}'); do
    [[ -f $folder/$dll ]] || fail "$dll does not lie beside it"
  done
else
  symbols=$("$objdump" -T "$plugin" | grep -E '^[0-9a-f]+ ')
  exports=$(awk '!/\*UND\*/ {print $NF}' <<<"$symbols")
  # The standard library's symbols carry a version; the weak ones are the toolchain's hooks.
  imports=$(awk '/\*UND\*/ && $2 != "w" && !/\((GLIBC|GLIBCXX|CXXABI|GCC)_/ {print $NF}' \
    <<<"$symbols")
  libraries=$(awk '$1 == "NEEDED" {print $2}' <<<"$headers")
fi

[[ $exports == _mexFunction ]] || fail "exports: $exports"
grep -qx mxGetScalar <<<"$imports" || fail "its imports could not be read"
! grep -vE '^(mx|mex|mu)[A-Z]' <<<"$imports" || fail "imports the symbols above"
! grep -vE '^(libsfun_mex|libstdc\+\+|libgcc_s|libc\.|libm\.|ld-linux|KERNEL32|msvcrt)' \
  <<<"$libraries" || fail "needs the libraries above"
