#!/usr/bin/env python3
"""The whole-restore benchmark's helper (bench/whole-restore/whole-restore.sh):

  whole-restore.py image <a|b> <file>
      writes the backed-up image of case a or b at <file> (a sparse file of
      the image size of a container of up to 128 GiB) and prints its summary
      as one JSON line;
  whole-restore.py ranges <file> <server> <path> <token> <ca> <config> [close]
      writes a curl configuration that fetches the image's data extents from
      the backup-server stand-in's image route, in the pieces the restore
      library asks for, over one connection (with "close": a new connection
      and TLS session for each request, as the restore library's client
      connects), and prints {"requests": N, "bytes": N};
  whole-restore.py sha256 <file> <length>
      prints the SHA-256 of the file's first <length> bytes (zeros past its
      end), reading only its data extents;
  whole-restore.py report <results>
      prints a case's figures from the key=value lines of <results> and the
      service's logs they name (with --idle, also the service's CPU time and
      the extension's pops while asr was held); exits 1 when the case FAILED.

The images are made as the whole-restore tests make theirs: data runs of
bytes that are never zero (the fixtures' pattern), starting and ending off the
4096-byte blocks, and a first block holding the label the simulated Mac reads,
which lists the used ranges asr copies (a label of many ranges runs on over
the next blocks).
"""
import hashlib
import json
import os
import random
import re
import sys
import urllib.parse

GiB = 1 << 30
MiB = 1 << 20
IMAGE_BYTES = 0x2640000000   # the image of a container of up to 128 GiB
FIRST_SEGMENT = 10 * GiB     # what the prefetch fills before asr starts
MAX_READ = 8 * MiB           # the largest piece the image route serves
LABEL_MAGIC = b"CORVESSA-SIM-LABEL\n"
PERIOD = 65521               # of the data pattern; prime, so shifted data differs

VOLUME = {"name": "Scratch", "uuid": "VOL1", "roles": [],
          "snapshots": ["com.apple.TimeMachine.2026-12-15-120000.local"]}
CASES = {
    "a": "a 12 GiB container, data in the first 10 GiB segment and past it",
    "b": "a 1 GiB container of about 10,000 scattered extents",
}


def case_a():
    """12 GiB: four runs of 64 MiB in the first segment and 28 past it."""
    runs = [(2560 * MiB * k + 4096 * (k + 1) + 77 * (2 * k + 1), 64 * MiB + 333 + 1000 * k) for k in range(4)]
    runs += [(FIRST_SEGMENT + 72 * MiB * i + 131 * i + 5, 64 * MiB + 2 * i + 1) for i in range(28)]
    return 12 * GiB, 4096, runs


def case_b():
    """1 GiB: 10,000 runs of 700 bytes to 47 KiB at odd places, at least two
    blocks apart so that each is an extent of its own."""
    container, label_area = 1 * GiB, 512 * 1024
    rng = random.Random(30)
    lengths = [rng.randint(700, 48000) for _ in range(10000)]
    spare = container - label_area - sum(lengths) - len(lengths) * 8192 - 4096
    weights = [rng.random() for _ in lengths]
    scale = spare / sum(weights)
    runs, at = [], label_area
    for length, weight in zip(lengths, weights):
        at += 8192 + int(weight * scale)
        runs.append((at, length))
        at += length
    assert at <= container
    return container, label_area, runs


class Pattern:
    """The fixtures' data bytes: never zero, repeating every PERIOD bytes."""

    def __init__(self):
        table = bytearray(PERIOD)
        for i in range(PERIOD):
            mixed = ((i * 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF) >> 56
            table[i] = mixed or 1
        self.bytes = memoryview(bytes(table) * (MAX_READ // PERIOD + 2))

    def write(self, fd, offset, length):
        done = 0
        while done < length:
            n = min(MAX_READ, length - done)
            start = (offset + done) % PERIOD
            os.pwrite(fd, self.bytes[start:start + n], offset + done)
            done += n


def make_image(case, path):
    container, label_area, runs = {"a": case_a, "b": case_b}[case]()
    label = {"content": "Apple_APFS", "size": container, "container": {"volumes": [VOLUME]},
             "used": [[0, label_area]] + [[offset, length] for offset, length in runs]}
    text = LABEL_MAGIC + json.dumps(label, separators=(",", ":")).encode()
    assert len(text) < label_area, "the label does not fit its area"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_TRUNC, 0o600)
    try:
        os.ftruncate(fd, IMAGE_BYTES)
        os.pwrite(fd, text, 0)
        pattern = Pattern()
        for offset, length in runs:
            pattern.write(fd, offset, length)
        os.fsync(fd)
        extents = data_extents(fd, IMAGE_BYTES)
    finally:
        os.close(fd)
    data = sum(length for _, length in runs)
    print(json.dumps({"case": case, "what": CASES[case], "container_bytes": container, "image_bytes": IMAGE_BYTES,
                      "runs": len(runs), "data_bytes": data + len(text),
                      "past_first_segment": sum(length for offset, length in runs if offset >= FIRST_SEGMENT),
                      "extents": len(extents), "extent_bytes": sum(end - start for start, end in extents),
                      "label_bytes": len(text)}))


def data_extents(fd, end):
    """The data extents [start, end) of the open file, below `end`."""
    extents, at = [], 0
    while at < end:
        try:
            start = os.lseek(fd, at, os.SEEK_DATA)
        except OSError:
            break
        if start >= end:
            break
        stop = min(end, os.lseek(fd, start, os.SEEK_HOLE))
        extents.append((start, stop))
        at = stop
    return extents


def curl_ranges(path, server, image_path, token, ca, config, close=""):
    """A curl configuration of one GET per piece of each data extent."""
    fd = os.open(path, os.O_RDONLY)
    try:
        extents = data_extents(fd, os.fstat(fd).st_size)
    finally:
        os.close(fd)
    quoted = urllib.parse.quote(image_path, safe="")
    requests = total = 0
    with open(config, "w") as out:
        out.write('silent\nshow-error\nfail\ngloboff\ncacert = "%s"\nheader = "Authorization: Bearer %s"\n'
                  'write-out = "%%{size_download}\\n"\n' % (ca, token))
        if close:
            out.write('header = "Connection: close"\nno-sessionid\n')
        for start, stop in extents:
            for at in range(start, stop, MAX_READ):
                n = min(MAX_READ, stop - at)
                out.write('url = "%s/stand-in/images/read?path=%s&offset=%d&length=%d"\noutput = "/dev/null"\n'
                          % (server, quoted, at, n))
                requests += 1
                total += n
    print(json.dumps({"requests": requests, "bytes": total}))


def sha256(path, length):
    """The SHA-256 of the first `length` bytes of `path`, holes hashed as zeros
    without reading them (coreutils' sha256sum takes a minute for 12 GiB)."""
    digest = hashlib.sha256()
    zeros = memoryview(bytes(MAX_READ))
    buffer = bytearray(MAX_READ)
    fd = os.open(path, os.O_RDONLY)
    try:
        at = 0
        for start, stop in data_extents(fd, length) + [(length, length)]:
            for gap in range(at, start, MAX_READ):
                digest.update(zeros[:min(MAX_READ, start - gap)])
            for piece in range(start, stop, MAX_READ):
                n = os.preadv(fd, [memoryview(buffer)[:min(MAX_READ, stop - piece)]], piece)
                digest.update(memoryview(buffer)[:n])
                if n < min(MAX_READ, stop - piece):  # past the end of the file
                    digest.update(zeros[:min(MAX_READ, stop - piece) - n])
            at = stop
    finally:
        os.close(fd)
    print(digest.hexdigest())


# ---- the report

JOB_PHASES = ["sign-in", "stream", "register", "plan-check", "deletions", "images", "teardown", "final-report",
              "total"]
IMAGE_PHASES = ["used-block-map", "prefetch-volume", "prefetch-first-segment", "prefetch", "virtual-disk",
                "source-volumes", "asr", "teardown", "total"]
# Phases that move no image data: what a restore costs whatever its size. (The
# image's used-block-map phase runs inside its prefetch, the job's images phase
# holds the image phases.)
SETUP_JOB = ["sign-in", "stream", "register", "plan-check", "deletions", "teardown", "final-report"]
SETUP_IMAGE = ["prefetch-volume", "virtual-disk", "source-volumes", "teardown"]
PHASE_LINE = re.compile(r"Phase timing: scope=(job|image) image=(.+?) phase=([\w-]+) ms=(\d+)(?: bytes=(\d+))?\s*$")


def phase_lines(logs):
    """[(scope, image, phase, ms, bytes or None)] of the logs, in their order."""
    found = []
    for log in logs:
        try:
            with open(log, errors="replace") as text:
                for line in text:
                    match = PHASE_LINE.search(line)
                    if match:
                        scope, image, phase, ms, size = match.groups()
                        found.append((scope, image, phase, int(ms), int(size) if size else None))
        except OSError:
            pass
    return found


def seconds(ms):
    return "%.1f s" % (ms / 1000.0) if ms >= 1000 else "%d ms" % ms


def rate(size, secs):
    return "%.0f MB/s" % (size / secs / 1e6) if secs > 0 else "-"


def phases_table(found):
    """The lines of the phase table, and {(scope, phase): (ms, bytes)} summed."""
    sums = {}
    for scope, _, phase, ms, size in found:
        held = sums.get((scope, phase), (0, None))
        sums[(scope, phase)] = (held[0] + ms, size if held[1] is None else held[1] + (size or 0))
    lines = []
    for scope, order in (("job", JOB_PHASES), ("image", IMAGE_PHASES)):
        names = order + sorted({p for s, _, p, _, _ in found if s == scope and p not in order})
        cells = []
        for name in names:
            if (scope, name) not in sums:
                continue
            ms, size = sums[(scope, name)]
            cell = "%s %s" % (name, seconds(ms))
            if size is not None:
                cell += " (%.0f MB, %s)" % (size / 1e6, rate(size, ms / 1000.0))
            cells.append(cell)
        if cells:
            images = sorted({i for s, i, _, _, _ in found if s == scope and i != "-"})
            head = "  %-5s %s" % (scope, (" ".join(images) + ": ") if images else "")
            lines.append(head + " | ".join(cells))
    return lines, sums


def limiting_leg(sums, restore_s, download_s, cp_s):
    """Which leg sets the restore's pace, and why. An image's phases follow
    one another: prefetch volume, first segment (the prefetch alone), virtual
    disk, source volumes, asr (reading through the kernel extension's virtual
    disk while the prefetch goes on), teardown; the prefetch runs from the
    first segment's start to its end. If asr ends with the prefetch, it waited
    for the prefetch's data (which goes at the download's pace or not); if it
    ends well after, asr was slower on its own, as fast as a plain copy (cp)
    of the same bytes or not."""
    def s(scope, phase):
        return sums.get((scope, phase), (0, None))[0] / 1000.0
    if not sums:
        if download_s and restore_s <= 1.25 * download_s:
            return "download (no phase lines; the restore takes about the time of the download)"
        return "not known: no phase lines"
    setup = sum(s("job", p) for p in SETUP_JOB) + sum(s("image", p) for p in SETUP_IMAGE)
    first, asr, prefetch = s("image", "prefetch-first-segment"), s("image", "asr"), s("image", "prefetch")
    asr_end = first + s("image", "virtual-disk") + s("image", "source-volumes") + asr
    if setup > first + asr:
        biggest = max(SETUP_JOB + SETUP_IMAGE, key=lambda p: s("job", p) + s("image", p))
        return "fixed set-up (%.1f s of phases that move no data, the largest %s %.1f s; data %.1f s)" % (
            setup, biggest, s("job", biggest) + s("image", biggest), first + asr)
    if asr_end - prefetch <= 0.1 * asr_end:
        if download_s and prefetch <= 1.25 * download_s:
            return "download (asr ends with the prefetch, %.1f s, which goes at the network's pace: curl %.1f s)" % (
                prefetch, download_s)
        return "prefetch write (asr ends with the prefetch, %.1f s, %.1fx the download's %.1f s)" % (
            prefetch, prefetch / download_s if download_s else 0, download_s)
    if cp_s and asr <= 2 * cp_s:
        return "asr (it ends %.1f s after the prefetch; its %.1f s are within 2x cp's %.1f s)" % (
            asr_end - prefetch, asr, cp_s)
    return "kernel-extension path (asr ends %.1f s after the prefetch; its %.1f s are %.0fx cp's %.1f s)" % (
        asr_end - prefetch, asr, asr / cp_s if cp_s else 0, cp_s)


def report(results_path):
    r = {}
    with open(results_path) as text:
        for line in text:
            key, _, value = line.rstrip("\n").partition("=")
            if key:
                r[key] = value
    image = json.loads(r["image"])
    num = lambda key: float(r.get(key) or 0)
    restore_s, cp_s = num("restore_seconds"), num("cp_seconds")
    # The network's pace as the restore library reaches it: a connection a request.
    download_s = num("curl_close_seconds") or num("curl_one_seconds")
    data = image["data_bytes"]
    print("== (%s) %s" % (image["case"], image["what"]))
    past = image["past_first_segment"]
    print("  image: %.2f GB of data in %d runs (%d extents of the file)%s; label %d bytes" % (
        data / 1e9, image["runs"], image["extents"],
        ", %.2f GB past the first 10 GiB" % (past / 1e9) if past else "", image["label_bytes"]))
    failures = [f for f in r.get("failures", "").split("|") if f]
    print("  restore: %s in %.1f s (%s of data)%s%s" % (
        r.get("outcome") or "no outcome", restore_s, rate(data, restore_s),
        ", %s image requests (%s for data, %s for extents)" % (r.get("requests"), r.get("reads"), r.get("extent_reads"))
        if r.get("requests") else "",
        "; asr's hold of %.1f s left out" % num("held_seconds") if r.get("held_seconds") else ""))
    if r.get("idle_seconds"):
        idle_s, cpu_s, pops = num("idle_seconds"), num("idle_cpu_seconds"), num("idle_pops")
        print("  idle with the virtual disk up (asr held) for %.1f s: service CPU %.2f s (%.2f%% of a core), "
              "%d request pops (%.1f a second)" % (idle_s, cpu_s, 100 * cpu_s / idle_s, pops, pops / idle_s))
    print("  target: %s" % r.get("sha_verdict", "not checked"))
    found = phase_lines(r.get("logs", "").split("|"))
    lines, sums = phases_table(found)
    print("  phases:" + ("" if lines else " no phase lines"))
    for line in lines:
        print(line)
    if cp_s:
        print("  cp --sparse=always: %.1f s; the restore takes %.1fx its time" % (cp_s, restore_s / cp_s))
    for key, how in (("curl_one_seconds", "over one connection"),
                     ("curl_close_seconds", "a connection a request, as the restore library connects")):
        if num(key):
            print("  curl HTTPS download, %s: %.1f s for %.2f GB in %s requests (%s); the restore takes %.1fx "
                  "its time" % (how, num(key), num("curl_bytes") / 1e9, r.get("curl_requests"),
                                rate(num("curl_bytes"), num(key)), restore_s / num(key)))
    hwm = r.get("peak_rss_kb")
    print("  service peak RSS (VmHWM): %s" % ("%.1f MB" % (int(hwm) / 1024.0) if hwm else "not read"))
    print("  limiting leg: %s" % limiting_leg(sums, restore_s, download_s, cp_s))
    if failures:
        print("  (%s) FAILED: %s" % (image["case"], "; ".join(failures)))
        return 1
    print("  (%s) OK" % image["case"])
    return 0


def main(argv):
    if len(argv) == 3 and argv[0] == "image" and argv[1] in CASES:
        make_image(argv[1], argv[2])
    elif len(argv) in (7, 8) and argv[0] == "ranges" and argv[7:] in ([], ["close"]):
        curl_ranges(*argv[1:])
    elif len(argv) == 3 and argv[0] == "sha256":
        sha256(argv[1], int(argv[2]))
    elif len(argv) == 2 and argv[0] == "report":
        return report(argv[1])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
