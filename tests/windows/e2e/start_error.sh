#!/usr/bin/env bash
# An error at start ends pomi.exe at once with a diagnostic on standard error and a code
# other than 0: a file where the configuration folder %APPDATA%\Pomi belongs keeps the
# default files from being written. Nothing of Pomi stays running.
#
#   start_error.sh <installer.exe>
set -euo pipefail
# shellcheck source=tests/windows/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

wine_begin single
install_pomi "$1"
mkdir -p "$(dirname "$(config_dir)")"
echo "not a folder" >"$(config_dir)"
start_pomi
code=$(pomi_exit_code 60)
((code != 0)) || fail "pomi.exe ended with code 0 though it could not start"
grep -q "Pomi" "$e2e_work/pomi.out" || fail "no diagnostic on standard error; pomi.exe printed: $(cat "$e2e_work/pomi.out")"
echo "PASS: an error at start ends pomi.exe with code $code: $(grep -m1 Pomi "$e2e_work/pomi.out")"
