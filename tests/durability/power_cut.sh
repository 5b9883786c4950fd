#!/usr/bin/env bash
# A power cut right after a run, simulated: the converter writes into a file
# system on a loop device, another program's fsync then commits that file
# system's journal, and a copy of the device taken at that moment is mounted
# as the disk a restarted machine would find. A first result and a replaced
# result must both hold their whole new bytes. Done on ext4 and on xfs.
# Needs root and loop devices; without them it says so and skips (exit 77).
#   power_cut.sh CONVERTER WORK_FOLDER
set -euo pipefail
converter=$1 work=$2
skip() {
    echo "power_cut: skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root to mount file systems"
[ -e /dev/loop-control ] || skip "no loop devices here"
rm -rf "$work"
mkdir -p "$work/in" "$work/expected" "$work/disk" "$work/after"
mounted=()
cleanup() {
    for point in "${mounted[@]}"; do umount "$point" 2>/dev/null || true; done
}
trap cleanup EXIT
fail() {
    echo "power_cut: $*" >&2
    exit 1
}

# Inputs large enough that their data is not written with the metadata.
awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%d,first,%d\n", i, i * 3 }' >"$work/in/first.txt"
awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%d,second,%d\n", i, i * 7 }' >"$work/in/second.txt"
"$converter" -o "$work/expected" "$work/in/first.txt" "$work/in/second.txt"

for fs in ext4 xfs; do
    command -v "mkfs.$fs" >/dev/null || fail "mkfs.$fs is missing (Debian: e2fsprogs, xfsprogs)"
    image=$work/$fs.img
    truncate -s 320M "$image"
    "mkfs.$fs" -q "$image" >/dev/null 2>&1 || fail "mkfs.$fs failed"
    mount -o loop "$image" "$work/disk" || skip "the loop device cannot be mounted here"
    mounted=("$work/disk")
    # An earlier result, safely on the disk before the run.
    printf 'the earlier result\n' >"$work/disk/second.htm"
    sync -f "$work/disk/second.htm"

    "$converter" -o "$work/disk" "$work/in/first.txt" "$work/in/second.txt"
    python3 -c 'import os, sys
fd = os.open(sys.argv[1], os.O_CREAT | os.O_WRONLY, 0o644)
os.write(fd, b"x")
os.fsync(fd)' "$work/disk/other"
    cp --sparse=always "$image" "$work/$fs.cut.img"  # the disk as the power cut leaves it
    umount "$work/disk"
    mount -o loop "$work/$fs.cut.img" "$work/after"
    mounted=("$work/after")
    for name in first.htm second.htm; do
        cmp -s "$work/expected/$name" "$work/after/$name" ||
            fail "$fs: after the cut $name holds $(stat -c %s "$work/after/$name" 2>/dev/null || echo no) bytes, not its result"
    done
    umount "$work/after"
    mounted=()
    rm -f "$image" "$work/$fs.cut.img"
    echo "power_cut: $fs: a first and a replaced result survive whole"
done
