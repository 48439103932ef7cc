# shellcheck shell=bash
# Runs Windows programs under Wine. Needs $bits (32 or 64) and $cache.

: "${bits:?}" "${cache:?}"

install_wine() {
    if [ "$bits" = 64 ]; then
        install_packages wine wine64 xvfb
    else
        dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
        # wine64 brings a Wine server that needs no emulator.
        install_packages wine wine64 wine32:i386 qemu-user tdsodbc:i386 libodbc2:i386
    fi
}

# Where the kernel runs no 32-bit programs, Wine runs under qemu-user. Wine starts each of its processes through a
# "preloader" beside its own loader, so a private copy of the tree gets a preloader that is the emulator.
lay_out_emulated_wine() {
    local tree=$1 libraries=lib/i386-linux-gnu/wine
    rm -rf "$tree"
    mkdir -p "$tree/$libraries" "$tree/share" "$tree/lib/wine"
    cp /usr/lib/wine/wine "$tree/lib/wine"
    cp -r "/usr/$libraries/i386-unix" "$tree/$libraries"
    ln -s "/usr/$libraries/i386-windows" "$tree/$libraries"
    ln -s /usr/share/wine "$tree/share"
    cat >"$tree/lib/wine/wine-preloader" <<'SCRIPT'
#!/bin/sh
WINELOADERNOEXEC=1 exec qemu-i386 -R 0x7fff0000 "$@"
SCRIPT
    chmod +x "$tree/lib/wine/wine-preloader"
}

# Sets the array `wine` to the command that starts a program, and makes a Windows folder tree for it.
start_wine() {
    export WINEPREFIX=$cache/wine$bits WINEARCH=win$bits WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml,winemenubuilder.exe="
    # Wine hides plain QT_ variables from its programs.
    export WINEQT_FORCE_STDERR_LOGGING=1
    wineserver=/usr/lib/wine/wineserver64
    if [ "$bits" = 64 ]; then
        wine=(/usr/lib/wine/wine64)
    elif /usr/lib/wine/wine --version >/dev/null 2>&1; then
        wine=(/usr/lib/wine/wine)
    else
        local tree=$cache/emulated-wine
        lay_out_emulated_wine "$tree"
        wine=("$tree/lib/wine/wine-preloader" "$tree/lib/wine/wine")
    fi
    export WINESERVER=$wineserver
    mkdir -p "$WINEPREFIX"
    "$wineserver" -p </dev/null >/dev/null 2>&1 || true
    timeout 900 "${wine[@]}" wineboot </dev/null >"$cache/wineboot$bits.log" 2>&1 ||
        die "Wine did not start; see $cache/wineboot$bits.log"
}

stop_wine() {
    [ -z "${wineserver:-}" ] || "$wineserver" -k >/dev/null 2>&1 || true
}
