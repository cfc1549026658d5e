/*
 * Tracks how far the server has got by sending a cheap request after the one of interest: requests
 * are carried out in order, so its reply proves the earlier ones done. AskAfter sends without
 * waiting, and WaitFor blocks only when no reply read so far covers the number.
 */
#include "RequestsDone.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace forms {

namespace {
constexpr char kName[] = "geomovies-requests-done";
}

TRequestsDone& TRequestsDone::Of(QGuiApplication& application, xcb_connection_t* connection) {
    // The object name is what finds the shared instance again.
    if (auto* found = application.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return *static_cast<TRequestsDone*>(found);
    return *new TRequestsDone(application, connection);
}

TRequestsDone::TRequestsDone(QGuiApplication& application, xcb_connection_t* connection)
    : QObject(&application), connection_(connection) {
    setObjectName(kName);
}

// Any request with a reply will do; this one is among the cheapest for the server.
void TRequestsDone::AskAfter(unsigned int sequence) {
    if (done_ && !Before(*done_, sequence)) return;
    if (asked_ && !Before(*asked_, sequence)) return;
    if (asked_) xcb_discard_reply(connection_, *asked_);  // the new one tells more
    asked_ = xcb_get_input_focus(connection_).sequence;
}

void TRequestsDone::WaitFor(unsigned int sequence) {
    if (done_ && !Before(*done_, sequence)) return;
    if (asked_ && !Before(*asked_, sequence)) return ReadAsked();
    // Both checks above have failed, so this does send a request and asked_ is set for ReadAsked.
    AskAfter(sequence);
    ReadAsked();
}

void TRequestsDone::ReadAsked() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus_cookie_t{*asked_}, nullptr));
    done_ = asked_;
    asked_.reset();
}

}  // namespace forms
