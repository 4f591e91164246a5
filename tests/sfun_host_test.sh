#!/usr/bin/env bash
# Usage: sfun_host_test.sh [EMULATOR...] SFUN_HOST
set -uo pipefail
program=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# expect STATUS OUTPUT ERROR INPUT ARGUMENT...: OUTPUT and ERROR are patterns for the whole stream.
expect() {
  local status=$1 output=$2 error=$3 input=$4
  shift 4
  printf %b "$input" >"$scratch/in"
  "${program[@]}" "$@" <"$scratch/in" >"$scratch/out" 2>"$scratch/err"
  local got=$? out err
  out=$(tr -d '\r' <"$scratch/out")
  err=$(tr -d '\r' <"$scratch/err")
  [[ $got == "$status" && $out == $(printf %b "$output") && $err == $error ]] ||
    fail "$* with input '$input': status $got, output '$out', error '$err'"
}

expect 0 '8\n0.1\n1.4142135623730951\n1e+100\nnan\ninf\n-0' '' \
  '3 2\n\t1  +.1 \r\n0.5 2\n1 1e100\n1 -nan\ninf 2\n-1 -inf' halvarek simulate 4
expect 0 '' '' '' quellbar simulate 7
expect 1 '8' 'sfun_host: line 2: Domain error. To compute*' '3 2\n0.5 -4\n2 2\n' tovenrik simulate 5
expect 1 '' '*The chart name chart7 is not present in the compiled*' '3 2\n' tovenrik simulate 7
for line in '' '1' '1 2 3' '1 2x' '1,2' '1 2\0'; do
  expect 2 '4' 'sfun_host: line 2: expected two numbers*' "2 2\n$line\n3 2\n" miroslet simulate 7
done

expect 0 '374086082 3216526778 1005521010 2629280462' '' '' \
  halvarek command sf_get_check_sum chart 4.9
expect 0 'checksum: 196119223 *\ninputs(2).type.base: 10\n*\nparameters: []\noutputs.size: 1 1\n*' \
  '' '' quellbar command get_autoinheritance_info 7
expect 0 '(1).context: ""\n(1).name: "mpower"\n*\n(25).fileTime2: 0' '' '' \
  miroslet command get_eml_resolved_functions_info miroslet 4
expect 0 '[]' '' '' quellbar command get_autoinheritance_info 4
expect 0 '' '' '' quellbar command sf_mex_unlock
expect 1 '' 'sfun_host: Unsuccessful command.' '' quellbar command sf_get_check_sum chart

expect 0 'Usage: sfun_host MODEL simulate CHART\n*' '' '' --help
expect 2 '' '*see --help' ''
expect 2 '' '*see --help' '' halvarek command
expect 2 '' '*see --help' '' halvarek simulate 4 7
expect 2 '' "*'4x' is no chart number" '' halvarek simulate 4x
expect 2 '' "*unknown model 'absent'*" '' absent simulate 4
expect 2 '' '*unknown model*' '' ../bin/halvarek simulate 4

"${program[@]}" halvarek command sf_get_check_sum >/dev/full 2>"$scratch/err"
[[ $? == 1 && $(<"$scratch/err") == *'cannot write'* ]] || fail 'a full disk'
yes '3 2' | "${program[@]}" halvarek simulate 4 2>"$scratch/err" | head -n 1 >/dev/null
[[ ${PIPESTATUS[1]} == 1 && $(<"$scratch/err") == *'cannot write'* ]] || fail 'a closed pipe'

coproc "${program[@]}" halvarek simulate 4
echo '3 2' >&"${COPROC[1]}"
read -r -t 60 answer <&"${COPROC[0]}"
[[ $answer == 8* ]] || fail 'an answer before the input ends'
exec {COPROC[1]}>&-
wait

exit $((failures > 0))
