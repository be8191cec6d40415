#!/usr/bin/env bash
# Runs the test command on a freshly bootstrapped minimal Debian of this
# machine's release: the committed work of this checkout is cloned into a
# scratch folder holding nothing but debootstrap's minbase system, and
# `bash tools/test.sh` runs there as root, without a display, under C.UTF-8.
#
#   sudo bash tools/fresh-debian-test.sh [PARENT_FOLDER]
#
# The system goes into a new folder below PARENT_FOLDER (default /var/tmp).
# JOBS limits the build's and the tests' parallel jobs (default: all
# processors); KEEP=1 keeps the new folder afterwards. Needs root,
# debootstrap and Debian's package sources.
set -euo pipefail

# The whole script is read before it runs: a checkout that changes meanwhile
# (the script itself included) does not change the run.
main() {

    src=$(cd "$(dirname "$0")/.." && pwd)

    if [ "$(id -u)" -ne 0 ]; then
        echo "fresh-debian-test: must run as root (debootstrap and chroot)" >&2
        exit 2
    fi
    if ! command -v debootstrap >/dev/null 2>&1; then
        echo "fresh-debian-test: debootstrap is not installed (apt-get install debootstrap)" >&2
        exit 2
    fi

    # This machine's release and Debian mirror.
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    if [ -z "$suite" ]; then
        echo "fresh-debian-test: cannot tell this machine's Debian release" >&2
        exit 2
    fi
    mirror=""
    security=""
    for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list /etc/apt/sources.list; do
        [ -f "$f" ] || continue
        while read -r uri; do
            case "$uri" in
            */debian-security | */debian-security/) [ -n "$security" ] || security=${uri%/} ;;
            */debian | */debian/) [ -n "$mirror" ] || mirror=${uri%/} ;;
            esac
        done < <(sed -n -e 's/^URIs:[[:space:]]*//p' -e 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' "$f" \
            | tr ' ' '\n' | grep -v '^$')
    done
    mirror=${mirror:-http://deb.debian.org/debian}
    security=${security:-http://deb.debian.org/debian-security}

    commit=$(git -C "$src" rev-parse HEAD)
    jobs=${JOBS:-$(nproc)}
    # A folder of its own below the one given: only that one is removed at the end.
    parent=${1:-/var/tmp}
    mkdir -p "$parent"
    scratch=$(mktemp -d "$parent/korvel-fresh.XXXXXX")
    root="$scratch/root"

    mounted=()
    cleanup() {
        local status=$?
        local i
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
            umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
        done
        if [ "${KEEP:-0}" != 1 ] && [ -d "$scratch" ]; then
            # Only when nothing is mounted below it any more.
            if ! grep -q " $root/" /proc/mounts; then
                rm -rf --one-file-system "$scratch"
            fi
        fi
        exit "$status"
    }
    trap cleanup EXIT
    trap 'exit 130' INT TERM

    mount_into() { # type source target [options]
        mkdir -p "$root$3"
        mount -t "$1" ${4:+-o "$4"} "$2" "$root$3"
        mounted+=("$root$3")
    }

    start=$(date +%s)
    echo "== debootstrap --variant=minbase $suite from $mirror into $root"
    debootstrap --variant=minbase "$suite" "$root" "$mirror"

    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security $suite-security main
EOF
    # Packages installed in the chroot start no services.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"

    echo "== cloning $src at $commit"
    git clone --quiet --no-checkout "$src" "$root/root/korvel"
    git -C "$root/root/korvel" checkout --quiet --detach "$commit"

    mount_into proc proc /proc
    mount_into sysfs sysfs /sys
    mkdir -p "$root/dev"
    mount --bind /dev "$root/dev"
    mounted+=("$root/dev")
    mkdir -p "$root/dev/pts"
    mount --bind /dev/pts "$root/dev/pts"
    mounted+=("$root/dev/pts")
    mount_into tmpfs tmpfs /dev/shm mode=1777

    echo "== bash tools/test.sh (JOBS=$jobs)"
    set +e
    chroot "$root" /usr/bin/env -i \
        HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb JOBS="$jobs" \
        bash -c 'cd /root/korvel && bash tools/test.sh'
    status=$?
    set -e
    echo "== tools/test.sh on a fresh $suite: exit $status after $(( ($(date +%s) - start) / 60 )) min"
    exit "$status"
}

main "$@"
exit
