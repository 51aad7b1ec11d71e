// SPDX-License-Identifier: MIT
#include "frameextents.h"

#include "x11connection.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int AnswerWaitMs = 200;  // a window manager answers within milliseconds
constexpr int PollMs = 2;

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 32-bit values of a window property, empty when it is not set.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection, false, window, property, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool WindowManagerAnswers(xcb_connection_t* connection, xcb_atom_t request)
{
    const auto supported = Property(connection, RootWindow(connection),
                                    Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

void SendRequest(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Left, right, top and bottom in device pixels, once the window manager has set them.
std::vector<uint32_t> AwaitExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(AnswerWaitMs);
    for (;;) {
        auto values = Property(connection, window, extents, XCB_ATOM_CARDINAL);
        if (values.size() == 4 || deadline.hasExpired())
            return values;
        QThread::msleep(PollMs);
    }
}

}  // namespace

QMargins ExpectedFrameMargins(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.isWindow())
        return {};
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerAnswers(connection, request))
        return {};
    const auto id = xcb_window_t(window.winId());
    SendRequest(connection, id, request);
    const auto extents = AwaitExtents(connection, id);
    if (extents.size() != 4)
        return {};
    const qreal scale = window.devicePixelRatioF();
    const auto logical = [scale](uint32_t device) { return int(std::lround(device / scale)); };
    return {logical(extents[0]), logical(extents[2]), logical(extents[1]), logical(extents[3])};
}
