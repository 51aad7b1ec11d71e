# SPDX-License-Identifier: MIT
"""Asks tumbler (XFCE's thumbnail service, which Thunar uses) for previews over D-Bus,
as Thunar asks: one Queue call per flavour on the session bus, then the Ready and
Error signals until Finished. tumbler is started by D-Bus activation. Prints one JSON
line per flavour. Run with Debian's /usr/bin/python3 inside dbus-run-session.

Usage: tumblerclient.py MIME_TYPE FILE...   (the URIs are GIO's, as Thunar's are)
"""

import json
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.thumbnails.Thumbnailer1"
PATH = "/org/freedesktop/thumbnails/Thumbnailer1"
WAIT_SECONDS = 60


def queue(bus, flavour, uris, mime):
    outcome = {"flavour": flavour, "uris": uris, "ready": [], "errors": [], "finished": False}
    loop = GLib.MainLoop()
    handle = []

    def on_signal(_bus, _sender, _path, _interface, signal, parameters):
        values = parameters.unpack()
        if not handle or values[0] != handle[0]:
            return
        if signal == "Ready":
            outcome["ready"] += values[1]
        elif signal == "Error":
            outcome["errors"].append({"uris": values[1], "code": values[2],
                                      "message": values[3]})
        elif signal == "Finished":
            outcome["finished"] = True
            loop.quit()
    subscription = bus.signal_subscribe(NAME, NAME, None, PATH, None, 0, on_signal)
    reply = bus.call_sync(NAME, PATH, NAME, "Queue",
                          GLib.Variant("(asasssu)", (uris, [mime] * len(uris), flavour,
                                                    "default", 0)),
                          GLib.VariantType("(u)"), 0, WAIT_SECONDS * 1000, None)
    handle.append(reply.unpack()[0])
    GLib.timeout_add_seconds(WAIT_SECONDS, loop.quit)
    loop.run()
    bus.signal_unsubscribe(subscription)
    return outcome


def main():
    mime = sys.argv[1]
    uris = [Gio.File.new_for_path(path).get_uri() for path in sys.argv[2:]]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for flavour in ("normal", "large"):
        print(json.dumps(queue(bus, flavour, uris, mime)), flush=True)


if __name__ == "__main__":
    main()
