#pragma once
// How far the X server has carried out this program's requests, as its replies tell: one for
// the connection, shared by all who need to know, so that a frame of several windows asks
// for one reply, not one a window. Each reply wakes the program's X thread when it comes.
#include <QObject>
#include <optional>

struct xcb_connection_t;
class QGuiApplication;

namespace forms {

class TRequestsDone : public QObject {
public:
    // The application's own, made when first asked for.
    static TRequestsDone& Of(QGuiApplication& application, xcb_connection_t* connection);

    // Asks for a reply that will tell when the request numbered sequence is done, unless
    // one already asked for will.
    void AskAfter(unsigned int sequence);
    // Returns once the request numbered sequence is done: at once where a reply that says
    // so has come, else after one.
    void WaitFor(unsigned int sequence);

private:
    TRequestsDone(QGuiApplication& application, xcb_connection_t* connection);
    // Whether request a was sent before request b; the numbers wrap around.
    static bool Before(unsigned int a, unsigned int b) { return static_cast<int>(a - b) < 0; }
    void ReadAsked();

    xcb_connection_t* connection_;
    std::optional<unsigned int> asked_;  // a reply asked for and not yet read
    std::optional<unsigned int> done_;   // the last request known to be done
};

}  // namespace forms
