"""What a screen reader finds in the running program, read through the real
accessibility bus (AT-SPI) with pyatspi: each window's controls by role and
name, every web caption a link whose press action opens its page, the exit
screen a window, the About window a modal dialog; and the same captions
reached and opened with the keyboard alone (xdotool).

    a11y.py <executable> <main site> <help site> <product site> <log of opened addresses>

Prints one ok/FAILED line per check and ends with "N passed, N failed"."""
import os
import subprocess
import sys
import time

import pyatspi

exe, main_site, help_site, product_site, opened_log = sys.argv[1:6]
TITLE = "VX Zavovidovu v1.0"
HOME = main_site
SOFTWARE = main_site + "/rozizezsoftwares"
FULL_BRAND = help_site + "/fully-branded.html"
CO_BRAND = help_site + "/co-brand.html"
FORUM = "The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now."
FULL_OFFER = ("Home Business Opportunity. Start your own Internet business and make money online. "
              "Get this software fully branded for your website. Click here for more details.")
CO_OFFER = ("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
            "site's name &  link here. See \"Help\" for details.    Click Here for more info on co-branding.")

passed = failed = 0


def check(ok, what, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print("ok: " + what)
    else:
        failed += 1
        print("FAILED: " + what + (": " + str(detail) if detail else ""))
    return ok


def wait_for(condition, seconds=10.0):
    """Polls every 50 ms; the condition's last value, or None when time ran out."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # an object that went away between two looks
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def state(obj, which):
    return obj.getState().contains(which)


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    return action.doAction(names.index("Press"))


def descendants(obj):
    """Every control below obj, leaving out the entries of closed drop-down lists and menus."""
    for child in obj:
        if child is None:
            continue
        yield child
        if child.getRoleName() not in ("list", "popup menu"):
            yield from descendants(child)


def find(obj, role, name=None):
    for child in descendants(obj):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ZOVuruZivizudeza":
            return app
    return None


def windows(role=None):
    app = application()
    if app is None:
        return []
    return [w for w in app if w is not None and state(w, pyatspi.STATE_SHOWING)
            and (role is None or w.getRoleName() == role)]


def opened():
    with open(opened_log) as log:
        return log.read().split()


def opens(act, address, what):
    """Runs act and checks that exactly the one address reached the browser launcher."""
    before = len(opened())
    act()
    got = wait_for(lambda: opened()[before:] if len(opened()) > before else None, 5)
    time.sleep(0.1)  # a second, wrong launch would show up by now
    return check(opened()[before:] == [address], what, opened()[before:] if got else "nothing opened")


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=False)


def focus_window(pid):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^VX Zavovidovu v1\\.0$"],
                         capture_output=True, text=True).stdout.split()
    if ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], check=False)


def focused_in(window):
    for child in descendants(window):
        if state(child, pyatspi.STATE_FOCUSED):
            return child
    return None


def focused_control(window):
    now = focused_in(window)
    return (now.getRoleName(), now.name) if now is not None else None


def tab_to(window, role, name, presses=12):
    """Presses Tab, each time waiting for the focus to move on, until the named control has it."""
    for _ in range(presses):
        now = wait_for(lambda: focused_control(window), 2)
        if now == (role, name):
            return True
        key("Tab")
        wait_for(lambda: focused_control(window) not in (None, now), 2)
    return focused_control(window) == (role, name)


def links_of(window):
    return {link.name: link for link in descendants(window) if link.getRoleName() == "link"}


def check_links(window, expected, where):
    found = links_of(window)
    check(set(found) == set(expected), where + ": its captions are links named by their captions", sorted(found))
    for name, address in expected.items():
        if name in found:
            link = found[name]
            check("Press" in actions(link), where + ": '" + name[:40] + "' has a press action", actions(link))
            opens(lambda: press(link), address, where + ": pressing '" + name[:40] + "' opens " + address)


program = subprocess.Popen([exe])
try:
    # 1. The input window.
    app = wait_for(lambda: application() if windows("frame") else None, 20)
    if not check(app is not None, "the program shows its input window on the accessibility bus"):
        raise SystemExit
    app_pid = program.pid
    inp = windows("frame")[0]
    check(inp.name == TITLE, "the input window is a frame named by its title", inp.name)
    roles = {(c.getRoleName(), c.name) for c in descendants(inp)}
    for role, name in [("text", "Horse's name"), ("push button", "Get My Horse's Sun Sign"),
                       ("combo box", "January"), ("combo box", "1"), ("combo box", "1901"),
                       ("menu item", "File"), ("menu item", "Help"), ("menu item", "Donate"),
                       ("label", "Enter Your Horse's Name")]:
        check((role, name) in roles, "input window: a " + role + " '" + name + "'")
    offers = links_of(inp)
    showing = [name for name in (CO_OFFER, FULL_OFFER) if name in offers and state(offers[name], pyatspi.STATE_SHOWING)]
    check(len(showing) == 1, "input window: exactly one of the two offers is shown to the screen reader", showing)
    front = showing[0] if showing else FULL_OFFER
    front_address = CO_BRAND if front == CO_OFFER else FULL_BRAND
    check_links(inp, {FORUM: HOME, CO_OFFER: CO_BRAND, FULL_OFFER: FULL_BRAND}, "input window")

    # Text an assistive program sets or inserts goes through the name filter,
    # as typed text does: of '<x>1;$(id) é🐴' and a right-to-left override,
    # the letters x, i and d stay, as capitals, and so does the space.
    name_field = find(inp, "text", "Horse's name")
    hostile = "<x>1;$(id) \u00e9\U0001f434\u202e"
    utf16_length = len(hostile.encode("utf-16-le")) // 2
    if check(name_field is not None, "input window: the name field is on the bus"):
        editable = name_field.queryEditableText()
        shown = name_field.queryText()
        text_now = lambda: shown.getText(0, -1)
        editable.setTextContents(hostile)
        check(wait_for(lambda: text_now() == "XID ", 5), "setTextContents on the name field is filtered as typing is",
              repr(text_now()))
        editable.insertText(2, hostile, utf16_length)
        check(wait_for(lambda: text_now() == "XIXID D ", 5), "insertText into the name field is filtered as typing is",
              repr(text_now()))
        editable.setTextContents("")
        check(wait_for(lambda: text_now() == "", 5), "setTextContents empties the name field", repr(text_now()))
        time.sleep(0.3)  # a message box would be up by now
        check(not windows("alert") and not windows("dialog"), "text from the bus brings no message box")

    # 2. The same captions with the keyboard: Tab after the window's own controls, then Enter.
    focus_window(app_pid)
    check(wait_for(lambda: focused_in(inp) and focused_in(inp).name == "Horse's name"),
          "keyboard: the name field has the focus first")
    if check(tab_to(inp, "link", FORUM), "keyboard: Tab reaches the forum caption after the window's own controls"):
        opens(lambda: key("Return"), HOME, "keyboard: Enter on the forum caption opens " + HOME)
    if check(tab_to(inp, "link", front), "keyboard: Tab reaches the offer in front"):
        opens(lambda: key("space"), front_address, "keyboard: Space on the offer opens " + front_address)

    # 3. The About window, opened from the Help menu with the keyboard.
    key("alt+h")
    wait_for(lambda: find(inp, "menu item", "About Software") and
             state(find(inp, "menu item", "About Software"), pyatspi.STATE_SHOWING), 5)
    key("a")
    about = wait_for(lambda: windows("dialog")[0] if windows("dialog") else None)
    if check(about is not None, "the About window is a dialog"):
        check(about.name == TITLE, "the About dialog is named by its title", about.name)
        check(state(about, pyatspi.STATE_MODAL), "the About dialog is modal")
        check_links(about, {"Click here to visit " + main_site: HOME, "Click here for more details": FULL_BRAND},
                    "About window")
        if check(tab_to(about, "link", "Click here for more details"), "keyboard: Tab reaches the About window's links"):
            opens(lambda: key("Return"), FULL_BRAND, "keyboard: Enter on 'Click here for more details'")
        check(state(about, pyatspi.STATE_SHOWING), "the About window stays open after a link")
        ok = find(about, "push button", "OK")
        if ok is not None:
            press(ok)
        check(wait_for(lambda: not windows("dialog")), "OK closes the About window")

    # 4. A reading: the result window.
    focus_window(app_pid)
    tab_to(inp, "text", "Horse's name")
    subprocess.run(["xdotool", "type", "--delay", "20", "silver"], check=False)
    press(find(inp, "push button", "Get My Horse's Sun Sign"))
    result = wait_for(lambda: find(windows("frame")[0], "push button", "Back") and windows("frame")[0])
    if check(result is not None, "a reading shows the result window"):
        roles = {(c.getRoleName(), c.name) for c in descendants(result)}
        for role, name in [("push button", "Back"), ("push button", "Exit"), ("text", "Key words"),
                           ("text", "More about the sign"), ("label", "My Horse's Sun Sign is")]:
            check((role, name) in roles, "result window: a " + role + " '" + name + "'")
        result_links = links_of(result)
        check(FULL_OFFER in result_links and state(result_links[FULL_OFFER], pyatspi.STATE_SHOWING)
              and CO_OFFER in result_links and not state(result_links[CO_OFFER], pyatspi.STATE_SHOWING),
              "result window: the fully-branded offer is shown, the co-brand offer behind it is not")
        check_links(result, {FORUM: HOME, CO_OFFER: CO_BRAND, FULL_OFFER: FULL_BRAND}, "result window")
        focus_window(app_pid)
        if check(tab_to(result, "link", FULL_OFFER), "keyboard: Tab reaches the result window's offer"):
            opens(lambda: key("Return"), FULL_BRAND, "keyboard: Enter on the result window's offer")
        press(find(result, "push button", "Exit"))

    # 5. The exit screen.
    farewell = wait_for(lambda: [w for w in windows() if find(w, "push button", "Refer A Friend Now")][0])
    if check(farewell is not None, "leaving shows the exit screen"):
        check(farewell.getRoleName() == "frame", "the exit screen is a window (frame), not a filler",
              farewell.getRoleName())
        check(farewell.name == TITLE, "the exit screen is named by its title", farewell.name)
        roles = {(c.getRoleName(), c.name) for c in descendants(farewell)}
        for role, name in [("link", "Click Here To Visit Ruridez Now"), ("push button", "Exit"),
                           ("push button", "Refer A Friend Now"), ("text", "Your Email Address")]:
            check((role, name) in roles, "exit screen: a " + role + " '" + name + "'")
        check(farewell.description.startswith("The closing screen of VX Zavovidovu"),
              "the exit screen says what it is", farewell.description)
        # The check box used as a link is one; the hidden message field is left out.
        check(find(farewell, "text", "Your Message") is None, "exit screen: the hidden message field is left out")
        check_links(farewell, {"Click Here To Visit Rozizez Softwares": SOFTWARE, "Click Here To Visit Ruridez Now": HOME},
                    "exit screen")
        focus_window(app_pid)
        if check(tab_to(farewell, "link", "Click Here To Visit Rozizez Softwares"),
                 "keyboard: Tab reaches 'Click Here To Visit Rozizez Softwares'"):
            opens(lambda: key("Return"), SOFTWARE, "keyboard: Enter on 'Click Here To Visit Rozizez Softwares'")
        press(find(farewell, "push button", "Exit"))
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "the exit screen's Exit ends the program", status)
finally:
    if program.poll() is None:
        program.kill()
        program.wait()

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
