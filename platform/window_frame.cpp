// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform {

#if QT_CONFIG(xcb)
namespace {

// A window manager that says it answers takes well under this.
constexpr std::chrono::milliseconds answerTime{500};

// xcb allocates replies and events with malloc and leaves them to the caller, hence std::free as
// the deleter.
template<class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// A null reply is fine here: unique_ptr does not call its deleter on null, and callers test the
// pointer.
template<class Reply>
ReplyPointer<Reply> owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// Waits for a round trip to the server. A failed request yields XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto reply = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The root window's _NET_SUPPORTED property lists, as atoms, the hints that the window manager
// honours. The length 4096 counts 32-bit units, so up to 4096 atoms are read.
bool supportedByWindowManager(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom)
{
    const auto reply = owned(xcb_get_property_reply(connection,
        xcb_get_property(connection, false, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    // A property that does not exist comes back with format 0, so this test covers that case too.
    if (!reply || reply->format != 32)
        return false;
    const auto *first = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 40 bytes are ten atoms.
    const auto *last = first + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(first, last, atom) != last;
}

// Waits for the window manager to write the window's _NET_FRAME_EXTENTS.
bool waitForExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    // One deadline covers the whole wait, so a stream of unrelated events cannot prolong it.
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    pollfd input{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        // Empties xcb's own queue before sleeping: events already read from the socket along with
        // an earlier reply would not wake poll().
        while (auto event = owned(xcb_poll_for_event(connection))) {
            // The high bit only marks events sent by another client, so it is masked off before
            // comparing.
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (notify->window == window && notify->atom == extents)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A timeout and a failed poll() both end the wait without an answer.
        if (left.count() <= 0 || poll(&input, 1, int(left.count())) <= 0)
            return false;
    }
}

// _NET_REQUEST_FRAME_EXTENTS: the window manager writes the frame it would
// give the window, left, right, top and bottom, before mapping it.
QMargins askFrameExtents(xcb_window_t window)
{
    // A connection of its own keeps this event selection and queue apart from Qt's. It is closed
    // on every return path.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    // Supplies the root window, where the support list is read and the request is sent.
    const auto geometry
        = owned(xcb_get_geometry_reply(connection.get(), xcb_get_geometry(connection.get(), window), nullptr));
    if (!geometry)
        return {};
    const xcb_atom_t request = internAtom(connection.get(), "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection.get(), "_NET_FRAME_EXTENTS");
    // Without this check, a window manager that ignores the request would cost the full answerTime
    // for each dialog.
    if (!supportedByWindowManager(connection.get(), geometry->root, request))
        return {};

    // Property changes must be selected before the request goes out, or a quick answer could pass
    // unnoticed.
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection.get(), window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection.get(), false, geometry->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char *>(&message));
    // xcb buffers requests; without the flush the message might still be unsent while
    // waitForExtents sleeps.
    xcb_flush(connection.get());
    if (!waitForExtents(connection.get(), window, extents))
        return {};

    const auto reply = owned(xcb_get_property_reply(connection.get(),
        xcb_get_property(connection.get(), false, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four 32-bit values make 16 bytes; anything shorter is not read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    const auto *sides = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The property runs left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // Values 4, 5, 30, 6 become QMargins(4, 30, 5, 6).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

} // namespace
#endif

namespace {

// The margins that the frame will add around the window.
QMargins frameMarginsBeforeShow(QWidget &window)
{
    // Makes the native window, which is what the window manager is asked about.
    const WId id = window.winId();
#if QT_CONFIG(xcb)
    // Tested at run time as well, since a build with xcb may run on another platform plugin, where
    // the id is no X11 window.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QMargins device = askFrameExtents(xcb_window_t(id));
        // X11 answers in device pixels and Qt places in logical ones: at a ratio of 2, a title bar
        // of 60 becomes 30.
        const qreal ratio = window.devicePixelRatioF();
        return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
            qRound(device.bottom() / ratio));
    }
#else
    Q_UNUSED(id);
#endif
    // Elsewhere the platform knows its frame once the window exists.
    return window.windowHandle()->frameMargins();
}

} // namespace

void placeCentred(QWidget &window, const QRect &over, const QRect &within)
{
    const QMargins frame = frameMarginsBeforeShow(window);
    // For a 300 by 100 window with margins of 4, and 30 on top, outer is 308 by 134. Over an 800
    // by 600 rectangle at (100, 100) the frame starts at (346, 333) and the client area at (350,
    // 363).
    const QSize outer = window.size().grownBy(frame);
    const QPoint centred
        = over.topLeft() + QPoint((over.width() - outer.width()) / 2, (over.height() - outer.height()) / 2);
    // qMax is applied last, so a frame larger than `within` keeps its top-left corner visible.
    // Left plus width is used because QRect::right() is one less.
    const QPoint topLeft(qMax(within.left(), qMin(centred.x(), within.left() + within.width() - outer.width())),
        qMax(within.top(), qMin(centred.y(), within.top() + within.height() - outer.height())));
    // The client area is placed: Qt learns the frame only once the window is shown.
    window.setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window.size()));
}

} // namespace platform
