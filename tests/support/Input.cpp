#include "tests/support/Input.h"

#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <vector>

namespace test
{
namespace
{
constexpr juce::Point<int> windowPosition { 200, 120 };
constexpr juce::Point<int> parkingPosition { 1900, 10 };

bool holdingBack = false;

Display* getDisplay()
{
    static const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), XCloseDisplay);

    if (display == nullptr)
        throw std::runtime_error ("This test needs a display: run it through scripts/with-display");

    return display.get();
}

void deliverEvents()
{
    // By the end of the second round trip the server has also flushed what the first made for other connections.
    XSync (getDisplay(), False);
    XSync (getDisplay(), False);

    // Xlib reads whatever has reached JUCE's connection while it waits for the reply to a round trip of JUCE's own.
    if (holdingBack)
        juce::Desktop::getMousePosition();
    else
        deliverMessages();
}

void movePointer (juce::Point<int> screenPosition)
{
    XTestFakeMotionEvent (getDisplay(), -1, screenPosition.x, screenPosition.y, CurrentTime);
    deliverEvents();
}

void sendButton (MouseButton button, bool down)
{
    XTestFakeButtonEvent (getDisplay(), static_cast<unsigned> (button), down, CurrentTime);
}

void sendKey (KeySym symbol, bool down)
{
    XTestFakeKeyEvent (getDisplay(), XKeysymToKeycode (getDisplay(), symbol), down, CurrentTime);
}

void sendKeyStroke (KeySym symbol)
{
    const auto shifted = XkbKeycodeToKeysym (getDisplay(), XKeysymToKeycode (getDisplay(), symbol), 0, 0) != symbol;

    if (shifted)
        sendKey (XK_Shift_L, true);

    sendKey (symbol, true);
    sendKey (symbol, false);

    if (shifted)
        sendKey (XK_Shift_L, false);

    deliverEvents();
}

void sendModifiers (int flags, bool down)
{
    for (const auto& [flag, symbol] : { std::pair { juce::ModifierKeys::shiftModifier, XK_Shift_L },
                                        std::pair { juce::ModifierKeys::ctrlModifier, XK_Control_L },
                                        std::pair { juce::ModifierKeys::altModifier, XK_Alt_L } })
        if ((flags & flag) != 0)
            sendKey (static_cast<KeySym> (symbol), down);

    deliverEvents();
}

::Window getHandle (const juce::Component& window)
{
    return reinterpret_cast<::Window> (window.getWindowHandle());
}

/** Now and then a new window lands in the screen's corner, and JUCE hears of it only after the first click. */
bool putInPlace (const juce::Component& window)
{
    const auto handle = getHandle (window);
    juce::Point<int> actual;
    ::Window child {};
    XTranslateCoordinates (getDisplay(), handle, DefaultRootWindow (getDisplay()), 0, 0, &actual.x, &actual.y, &child);

    if (actual == windowPosition && window.getScreenPosition() == windowPosition)
        return true;

    XMoveWindow (getDisplay(), handle, windowPosition.x, windowPosition.y);
    deliverEvents();
    return false;
}

/** The window manager takes its time over a new size, and until then the pointer misses the new part.
    This may be called from within an event, so it delivers none.
*/
void awaitSize (const juce::Component& window)
{
    constexpr int patienceMs = 20000;

    // A round trip on JUCE's own connection sends its request off.
    juce::Desktop::getMousePosition();

    for (int waitedMs = 0; waitedMs < patienceMs; ++waitedMs)
    {
        XWindowAttributes actual {};
        XGetWindowAttributes (getDisplay(), getHandle (window), &actual);

        if (actual.width == window.getWidth() && actual.height == window.getHeight())
            return;

        juce::Thread::sleep (1);
    }

    ADD_FAILURE() << "The window did not take its new size";
}

/** The window manager's frame around a window: its ancestor among the root's children. */
::Window getFrame (::Window window)
{
    for (;;)
    {
        ::Window root {}, parent {}, *children = nullptr;
        unsigned count = 0;

        if (XQueryTree (getDisplay(), window, &root, &parent, &children, &count) == 0)
            return 0;

        XFree (children);

        if (parent == root)
            return window;

        window = parent;
    }
}

juce::Point<int> centreOf (const juce::Component& target)
{
    return target.getLocalBounds().getCentre();
}
} // namespace

namespace
{
/** Sends the window manager a request about a window, as from the user's own hand. */
void askWindowManager (const juce::Component& window, const char* request, std::initializer_list<long> arguments)
{
    constexpr long fromTheUser = 2;
    auto* display = getDisplay();

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = getHandle (window);
    event.xclient.message_type = XInternAtom (display, request, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = fromTheUser;
    std::copy (arguments.begin(), arguments.end(), event.xclient.data.l + 1);
    XSendEvent (display, DefaultRootWindow (display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    deliverEvents();
}

/** The window manager now and then leaves a new window without the focus, as if another had been used after it
    appeared; a user would then pick it, and so does this.
*/
bool awaitFocus (const juce::Component& window)
{
    constexpr int patienceMs = 2000;

    for (int waitedMs = 0; waitedMs < patienceMs; waitedMs += 10)
    {
        if (window.getPeer()->isFocused())
            return true;

        runMessageLoopFor (10);
    }

    askWindowManager (window, "_NET_ACTIVE_WINDOW", { CurrentTime });
    return waitUntil ([&] { return window.getPeer()->isFocused(); });
}
} // namespace

Window::Window (juce::Component& content)
{
    // The server keeps whatever an earlier test left pressed.
    for (const auto button : { MouseButton::left, MouseButton::middle, MouseButton::right })
        sendButton (button, false);

    sendModifiers (juce::ModifierKeys::allKeyboardModifiers, false);
    moveAway();

    content.setTopLeftPosition (0, 0);
    addAndMakeVisible (content);
    setBounds (content.getBounds() + windowPosition);
    addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    setVisible (true);

    EXPECT_TRUE (awaitFocus (*this));
    EXPECT_TRUE (waitUntil ([this] { return putInPlace (*this); }));
    deliverEvents();
}

Window::~Window()
{
    removeFromDesktop();
    deliverEvents();
}

void Window::childBoundsChanged (juce::Component* content)
{
    setSize (content->getWidth(), content->getHeight());

    if (isOnDesktop())
        awaitSize (*this);
}

void moveTo (const juce::Component& target, juce::Point<int> localPosition)
{
    movePointer (target.localPointToGlobal (localPosition));
}

void moveTo (const juce::Component& target)
{
    moveTo (target, centreOf (target));
}

void moveAway()
{
    movePointer (parkingPosition);
}

void moveBy (juce::Point<int> distance)
{
    XTestFakeRelativeMotionEvent (getDisplay(), distance.x, distance.y, CurrentTime);
    deliverEvents();
}

void press (MouseButton button)
{
    juce::MouseEvent::setDoubleClickTimeout (0);
    sendButton (button, true);
    deliverEvents();
}

void release (MouseButton button)
{
    sendButton (button, false);
    deliverEvents();
}

void click (const juce::Component& target, MouseButton button)
{
    click (target, centreOf (target), button);
}

void click (const juce::Component& target, juce::Point<int> localPosition, MouseButton button)
{
    moveTo (target, localPosition);
    press (button);
    release (button);
}

void tap (const juce::Component& target, juce::Point<int> localPosition)
{
    moveTo (target, localPosition);
    juce::MouseEvent::setDoubleClickTimeout (0);
    sendButton (MouseButton::left, true);
    sendButton (MouseButton::left, false);
    deliverEvents();
}

void doubleClick (const juce::Component& target)
{
    doubleClick (target, centreOf (target));
}

void doubleClick (const juce::Component& target, juce::Point<int> localPosition)
{
    // Long enough for two presses sent at once, and short enough to leave out any click made before.
    constexpr int timeoutMs = 40;

    moveTo (target, localPosition);
    runMessageLoopFor (3 * timeoutMs);
    juce::MouseEvent::setDoubleClickTimeout (timeoutMs);

    for (const auto down : { true, false, true, false })
        sendButton (MouseButton::left, down);

    deliverEvents();
}

void drag (const juce::Component& target, juce::Point<int> distance)
{
    drag (target, centreOf (target), distance);
}

void drag (const juce::Component& target, juce::Point<int> localStart, juce::Point<int> distance)
{
    moveTo (target, localStart);
    press();
    moveBy (distance);
    release();
}

void turnWheel (int notches)
{
    const unsigned button = notches > 0 ? Button4 : Button5;

    for (int i = 0; i < std::abs (notches); ++i)
    {
        XTestFakeButtonEvent (getDisplay(), button, True, CurrentTime);
        XTestFakeButtonEvent (getDisplay(), button, False, CurrentTime);
        deliverEvents();
    }
}

HeldBackEvents::HeldBackEvents()
{
    holdingBack = true;
}

HeldBackEvents::~HeldBackEvents()
{
    holdingBack = false;
}

HeldKeys::HeldKeys (int modifierFlags) : flags (modifierFlags)
{
    sendModifiers (flags, true);
}

HeldKeys::~HeldKeys()
{
    sendModifiers (flags, false);
}

void raiseByWindowManager (const juce::Component& window)
{
    askWindowManager (window, "_NET_RESTACK_WINDOW", { None, Above });
}

bool isStackedAbove (const juce::Component& upper, const juce::Component& lower)
{
    const auto upperFrame = getFrame (getHandle (upper)), lowerFrame = getFrame (getHandle (lower));
    ::Window root {}, parent {}, *children = nullptr;
    unsigned count = 0;
    XQueryTree (getDisplay(), DefaultRootWindow (getDisplay()), &root, &parent, &children, &count);

    // From the bottom to the top.
    const std::vector<::Window> stack (children, children + count);
    XFree (children);

    const auto upperAt = std::find (stack.begin(), stack.end(), upperFrame);
    const auto lowerAt = std::find (stack.begin(), stack.end(), lowerFrame);
    return upperAt != stack.end() && lowerAt != stack.end() && upperAt > lowerAt;
}

void type (const juce::String& text)
{
    // The key symbol of a printable ASCII character is its code.
    for (const auto character : text)
        sendKeyStroke (static_cast<KeySym> (character));
}

void pressReturn()
{
    sendKeyStroke (XK_Return);
}

void pressEscape()
{
    sendKeyStroke (XK_Escape);
}
} // namespace test
