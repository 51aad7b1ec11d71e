# SPDX-License-Identifier: MIT
"""GNOME's thumbnail factory (gnome-desktop, as Nautilus uses it) asked for previews of
files, as Nautilus asks: the file's type from GIO, can_thumbnail, generate_thumbnail in
the factory's bubblewrap sandbox, then save_thumbnail, or create_failed_thumbnail on a
failure. Prints one JSON line per file and size. Run with Debian's /usr/bin/python3.

Usage: gnomefactoryclient.py FILE...
"""

import json
import sys

import gi
gi.require_version("GnomeDesktop", "3.0")
from gi.repository import Gio, GLib, GnomeDesktop  # noqa: E402

SIZES = {128: GnomeDesktop.DesktopThumbnailSize.NORMAL,
         256: GnomeDesktop.DesktopThumbnailSize.LARGE}


def ask(factory, size, path):
    gfile = Gio.File.new_for_path(path)
    info = gfile.query_info("standard::content-type,time::modified", 0, None)
    uri, mime = gfile.get_uri(), info.get_content_type()
    seconds = info.get_modification_date_time().to_unix()
    outcome = {"file": path, "size": size, "mime": mime,
               "can": factory.can_thumbnail(uri, mime, seconds),
               "path": GnomeDesktop.desktop_thumbnail_path_for_uri(uri, SIZES[size])}
    try:
        pixbuf = factory.generate_thumbnail(uri, mime, None)
        factory.save_thumbnail(pixbuf, uri, seconds, None)
        outcome["made"] = [pixbuf.get_width(), pixbuf.get_height()]
    except GLib.Error as error:
        outcome["error"] = error.message
        factory.create_failed_thumbnail(uri, seconds, None)
        outcome["failed_recorded"] = factory.has_valid_failed_thumbnail(uri, seconds)
    return outcome


def main():
    for size, flavour in SIZES.items():
        factory = GnomeDesktop.DesktopThumbnailFactory.new(flavour)
        for path in sys.argv[1:]:
            print(json.dumps(ask(factory, size, path)), flush=True)


if __name__ == "__main__":
    main()
