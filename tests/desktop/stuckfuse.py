# SPDX-License-Identifier: MIT
"""A FUSE file system of one file whose reads are held: the file can be looked up,
opened and its size asked for, but a read waits, as on a dead network share, until
the test answers it. The reading process then waits in the kernel, where not even
SIGKILL ends it until the answer comes or the file system goes away.

It speaks the kernel's FUSE protocol on /dev/fuse itself, so it needs root (mount)
and /dev/fuse; StuckFile.why_not() says why it cannot run here.

    with StuckFile(mountpoint, "design.kumi", size) as fuse:
        ... start something that reads mountpoint/design.kumi ...
        pid = fuse.wait_for_read()     # the process whose read is held
        fuse.answer(content)           # the held read returns content
"""

import ctypes
import errno
import os
import select
import stat
import struct
import threading
import time

LOOKUP, FORGET, GETATTR, OPEN, READ, RELEASE, INIT, INTERRUPT, DESTROY, BATCH_FORGET = (
    1, 2, 3, 14, 15, 18, 26, 36, 38, 42)
NO_REPLY = (FORGET, INTERRUPT, BATCH_FORGET)
IN_HEADER = struct.Struct("<IIQQIIII")   # len, opcode, unique, nodeid, uid, gid, pid, padding
OUT_HEADER = struct.Struct("<IiQ")       # len, error, unique
ROOT, FILE = 1, 2

_libc = ctypes.CDLL(None, use_errno=True)


def _attr(node, size):
    mode = stat.S_IFDIR | 0o755 if node == ROOT else stat.S_IFREG | 0o644
    now = int(time.time())
    # ino size blocks atime mtime ctime, their nanoseconds, mode nlink uid gid rdev blksize flags
    return struct.pack("<QQQQQQIIIIIIIIII", node, size, (size + 511) // 512, now, now, now,
                       0, 0, 0, mode, 1, os.getuid(), os.getgid(), 0, 4096, 0)


class StuckFile:

    def __init__(self, mountpoint, name, size):
        self.mountpoint, self.name, self.size = mountpoint, name.encode(), size
        self._fd = None
        self._held = None            # (unique, pid, size) of the held read
        self._answer = None
        self._lock = threading.Condition()
        self._stop = False
        self._thread = None

    @staticmethod
    def why_not():
        if os.geteuid() != 0:
            return "mounting a FUSE file system needs root (CI runs as root)"
        if not os.path.exists("/dev/fuse"):
            return "no /dev/fuse on this machine"
        return None

    def __enter__(self):
        self._fd = os.open("/dev/fuse", os.O_RDWR)
        options = "fd=%d,rootmode=40000,user_id=%d,group_id=%d" % (self._fd, os.getuid(),
                                                                      os.getgid())
        if _libc.mount(b"kumi16-stuck", self.mountpoint.encode(), b"fuse", 2 | 4,  # nosuid, nodev
                       options.encode()) != 0:
            os.close(self._fd)
            raise OSError(ctypes.get_errno(), "mount of the FUSE file system failed")
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self.answer(b"")  # a read still held ends, so that nothing waits on the mount
        deadline = time.monotonic() + 10
        while _libc.umount2(self.mountpoint.encode(), 0) != 0 and time.monotonic() < deadline:
            time.sleep(0.05)  # busy until the held reader has closed the file
        _libc.umount2(self.mountpoint.encode(), 2)  # MNT_DETACH, should the above have failed
        with self._lock:
            self._stop = True
        self._thread.join(5)
        os.close(self._fd)
        return False

    def wait_for_read(self, timeout=10):
        """The process id of the reader whose read is held, once its read has come."""
        with self._lock:
            self._lock.wait_for(lambda: self._held is not None, timeout)
            return self._held[1] if self._held else None

    def answer(self, content):
        with self._lock:
            self._answer = content
            held, self._held = self._held, None
        if held:
            unique, _, size = held
            self._reply(unique, content[:size])

    def hold_next_read(self):
        with self._lock:
            self._answer = None

    def _reply(self, unique, payload=b"", error=0):
        try:
            os.write(self._fd, OUT_HEADER.pack(OUT_HEADER.size + len(payload), -error, unique)
                     + payload)
        except OSError:
            pass  # the request was given up (the reader was killed before it was sent)

    def _serve(self):
        while True:
            with self._lock:
                if self._stop:
                    return
            if not select.select([self._fd], [], [], 0.1)[0]:
                continue
            try:
                request = os.read(self._fd, 1 << 20)
            except OSError as error:
                if error.errno in (errno.ENODEV, errno.EBADF):
                    return  # unmounted
                if error.errno in (errno.EINTR, errno.ENOENT, errno.EAGAIN):
                    continue
                raise
            self._handle(request)

    def _handle(self, request):
        _, opcode, unique, node, _, _, pid, _ = IN_HEADER.unpack_from(request)
        body = request[IN_HEADER.size:]
        if opcode in NO_REPLY:
            return
        if opcode == INIT:
            major, minor, readahead, _ = struct.unpack_from("<IIII", body)
            self._reply(unique, struct.pack("<IIIIHHIIHHI7I", 7, min(minor, 26), readahead, 0,
                                            16, 12, 4096, 1, 0, 0, 0, *([0] * 7)))
        elif opcode == LOOKUP:
            if node == ROOT and body.rstrip(b"\0") == self.name:
                self._reply(unique, struct.pack("<QQQQII", FILE, 0, 0, 0, 0, 0)
                            + _attr(FILE, self.size))
            else:
                self._reply(unique, error=errno.ENOENT)
        elif opcode == GETATTR:
            self._reply(unique, struct.pack("<QII", 0, 0, 0) + _attr(node, self.size))
        elif opcode == OPEN:
            self._reply(unique, struct.pack("<QII", 1, 1, 0))  # FOPEN_DIRECT_IO: no cache
        elif opcode == READ:
            _, _, size = struct.unpack_from("<QQI", body)
            with self._lock:
                answer = self._answer
                if answer is None:
                    self._held = (unique, pid, size)
                    self._lock.notify_all()
            if answer is not None:
                self._reply(unique, answer[:size])
        elif opcode == RELEASE:
            self._reply(unique)
        else:
            self._reply(unique, error=errno.ENOSYS)
