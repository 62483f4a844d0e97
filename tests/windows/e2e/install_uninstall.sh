#!/usr/bin/env bash
# The installer, run silently as the update check runs it: pomi.exe and its folder under
# Program Files, a Start-menu entry and an uninstaller listed in "Apps"; the installed
# Pomi starts (its overlay, its tray icon, the pet on the screen) and "Quit" ends it. The
# uninstaller, run silently, takes the program, its menu entry, its "Apps" entry and its
# start-up entry, and leaves the user's files in %APPDATA%\Pomi.
#
#   install_uninstall.sh <installer.exe>
set -euo pipefail
# shellcheck source=tests/windows/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

readonly apps_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pomi'
readonly run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
start_menu_entry() { echo "$(drive_c)/ProgramData/Microsoft/Windows/Start Menu/Programs/Pomi/Pomi.lnk"; }

wine_begin single
install_pomi "$1"
for file in pomi.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll platforms/qwindows.dll \
  tls/qschannelbackend.dll imageformats/qico.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Uninstall.exe; do
  [[ -f "$(program_folder)/$file" ]] || fail "the installer left no $file in $(program_folder)"
done
[[ -f $(start_menu_entry) ]] || fail "no Start-menu entry at $(start_menu_entry)"
expect_eq "the uninstaller listed in \"Apps\"" '"C:\Program Files\Pomi\Uninstall.exe"' \
  "$(registry_value "$apps_key" UninstallString)"
expect_eq "the name in \"Apps\"" Pomi "$(registry_value "$apps_key" DisplayName)"

# The installed Pomi runs, and "Quit" ends it. (Under Wine a click on the tray icon that
# tint2 embeds never reaches the icon: the pet's menu is the way to "Quit" here.)
pet_area="0 0 1920 1040"
start_pomi
wait_for 60 find_overlay || fail "the installed pomi.exe showed no overlay"
overlay=$(find_overlay)
wait_for 30 has_tray_icons 1 || fail "expected pomi's icon in tint2's tray, saw $(tray_icon_count)"
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
open_pet_menu
choose_pet_menu_item 5
expect_eq "pomi.exe's exit code after \"Quit\"" 0 "$(pomi_exit_code 30)"
wait_for 10 has_tray_icons 0 || fail "the tray icon stayed after \"Quit\""
[[ -f $(config_dir)/settings.json && -f $(config_dir)/pets.json ]] ||
  fail "the installed Pomi wrote no settings.json and pets.json in $(config_dir)"

# A start-up entry as "Launch on startup" leaves it, then the silent uninstall.
wine reg add "$run_key" /v Pomi /t REG_SZ /d "\"$installed_pomi\" --flag1 --flag2" /f >/dev/null 2>&1
wine_run uninstaller "C:\\Program Files\\Pomi\\Uninstall.exe" /S || fail "the uninstaller failed: $(cat "$e2e_work/uninstaller.out")"
# The uninstaller runs on from a copy of itself, so the folder goes a moment later.
wait_for 60 test ! -e "$(program_folder)" || fail "the uninstaller left $(program_folder): $(ls "$(program_folder)")"
[[ ! -e $(start_menu_entry) ]] || fail "the uninstaller left the Start-menu entry"
[[ -z $(registry_value "$apps_key" UninstallString) ]] || fail "Pomi is still listed in \"Apps\""
[[ -z $(registry_value "$run_key" Pomi) ]] || fail "the uninstaller left the start-up entry"
[[ -f $(config_dir)/settings.json && -f $(config_dir)/pets.json && -f $(log_file) ]] ||
  fail "the uninstaller took the user's files from $(config_dir)"
echo "PASS: Pomi installs and uninstalls silently"
