"""The inputs of a batch benchmark, written into FOLDER.

mix: 500 files of 2,500 lines and 5,000 files of 2 KB; small: 20,000 files
of 2 KB.
    make_batch.py FOLDER mix|small
"""
import os
import sys


def small(i):
    lines, size = [], 0
    while size < 2000:
        lines.append(f"{i},{len(lines)},alpha,beta,gamma,delta")
        size += len(lines[-1]) + 2
    return "\r\n".join(lines) + "\r\n"


def main():
    folder, name = sys.argv[1], sys.argv[2]
    big = "".join(f"{n},item{n % 97},{n * 7 % 1000}.5,x\n" for n in range(2500))
    bigs, smalls = {"mix": (500, 5000), "small": (0, 20000)}[name]
    for i in range(bigs):
        with open(os.path.join(folder, f"big{i:04d}.txt"), "w") as f:
            f.write(big)
    for i in range(smalls):
        with open(os.path.join(folder, f"small{i:05d}.txt"), "w", newline="") as f:
            f.write(small(i))


main()
