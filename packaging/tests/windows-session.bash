# What the installer checks under Wine share (windows-installer-session, windows-msi-session,
# windows-upgrade-session), on the display tools/with-x11-desktop gives them. Needs WINEPREFIX and
# a function fail.
source "$(dirname "${BASH_SOURCE[0]}")/x11-windows.bash"
drive=$WINEPREFIX/drive_c
target='C:\Program Files\Quizmara'
installed="$drive/Program Files/Quizmara"
menu_folder='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quizmara'
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quizmara"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Every file under a folder, by its path inside it.
files_in() { (cd "$1" && find . -type f | sort); }
# What Windows holds outside its own folder and the users' temporary ones, where an uninstaller
# leaves the copy of itself it ran from.
prefix_files() { (cd "$drive" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
    -o -type f -print | sort); }
# A value of a registry key, as Windows' reg prints it.
key_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# The keys of the installed programs' entries named Quizmara.
quizmara_entries() {
    wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0 } /^ +DisplayName +REG_SZ +Quizmara$/ { print key }'
}

# Checks that the installed folder holds exactly the unzipped folder's files and <extra>.
check_installed_files() {
    local folder=$1 extra=${2:-}
    [ -d "$installed" ] || fail "nothing was installed into $target"
    expected_files() { files_in "$folder"; [ -z "$extra" ] || echo "$extra"; }
    diff <(expected_files | sort) <(files_in "$installed") ||
        fail "$target holds other files than the zip${extra:+ and $extra}"
    while read -r file; do
        cmp -s "$folder/$file" "$installed/$file" || fail "$file differs from the zip's"
    done < <(files_in "$folder")
}

# Checks the Start menu's folder: a shortcut named as each program's window is, which starts the
# installed program in its folder.
check_shortcuts() {
    [ "$(ls "$menu" 2>/dev/null)" = "$(printf '%s\n' Bivalo.lnk Quizmara.lnk Trivalo.lnk)" ] ||
        fail "the Start menu's Quizmara folder holds: $(ls "$menu" 2>&1)"
    local shortcut info folder
    for shortcut in Quizmara:Quizmara.exe Bivalo:bivalo.exe Trivalo:trivalo.exe; do
        info=$(lnkinfo "$menu/${shortcut%%:*}.lnk")
        # Windows Installer writes a folder with its closing backslash.
        folder=$(sed -n 's/^	Working directory		: \(.*\)$/\1/p' <<<"$info")
        grep -qxF "	Local path			: $target\\${shortcut#*:}" <<<"$info" &&
            [ "${folder%\\}" = "$target" ] ||
            fail "the shortcut ${shortcut%%:*} does not start $target\\${shortcut#*:} in its" \
                "folder: $info"
    done
    [ -z "$(ls -A "$HOME")" ] ||
        fail "Wine copied the shortcuts into the host's menus: $(find "$HOME")"
}

# Opens the shortcut <name> as Explorer does, waits for the window of that title, checks that it
# is the installed <program>'s, and closes it as a user does, through the window manager.
start_from_shortcut() {
    local name=$1 program=$2 window pid
    wine start "$menu_folder\\$name.lnk"
    window=$(wait_for_window "^$name\$" 120) || fail "the shortcut $name showed no window"
    pid=$(xdotool getwindowpid "$window") || fail "Wine names no process for $name's window"
    # Wine runs a program under its Windows path.
    tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qxF "$target\\$program" ||
        fail "the window is not the installed $program's: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    echo "the shortcut $name started the installed $program, which shows its window"
    # On a loaded machine the activation can fail while Wine is still mapping the window, and the
    # key then reaches nothing; it is tried again.
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool key alt+F4
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null || break
    done
    ! kill -0 "$pid" 2>/dev/null || fail "$name did not close"
}

# Checks that nothing of Quizmara is left: no folder, shortcut, file or registry entry that was
# not there before, <before> being prefix_files then.
check_nothing_left() {
    local before=$1
    # Wine's server writes the registry into the prefix's files once it ends, after every program.
    timeout 120 wineserver -w || fail "Wine's programs did not end after the uninstall"
    [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/user.reg" ] ||
        fail "Wine saved no registry"
    [ ! -e "$installed" ] || fail "the uninstall left $target: $(files_in "$installed")"
    [ ! -e "$menu" ] || fail "the uninstall left the Start menu's Quizmara folder"
    diff <(echo "$before") <(prefix_files) || fail "the install and uninstall left files behind"
    # Bivalo and Trivalo keep their window's size and zoom for the student who ran them, under
    # Software\Quizmara in the user's own registry; as any program's user settings, they are the
    # user's and stay. Anything else of Quizmara's is the installer's and must go.
    ! grep -i 'quizmara\|bivalo\|trivalo' "$WINEPREFIX"/*.reg |
        grep -v '^[^:]*user\.reg:\[Software\\\\Quizmara\\\\\(Bivalo\|Trivalo\)\\\\window\]' ||
        fail "the uninstall left the registry entries above"
}
