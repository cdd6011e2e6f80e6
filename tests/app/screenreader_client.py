#!/usr/bin/env python3
"""A screen reader's view of the running program, through AT-SPI.

Walks the program's accessibility tree, reads the Sheet line by line through
the Text interface, presses "Raise Agility" through the Action interface and
waits for the notification that says what changed, as a screen reader would
speak it. Prints one line per check passed; exits 1 on the first that fails.

    screenreader_client.py PROGRAM_PID
"""

import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 10
HEARD = "Agility 1, 17 attribute points left"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def application(pid):
    """The program's application object, once it has joined the bus."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.1)
    return fail("the program never showed up on the accessibility bus")


def walk(node, depth=0):
    """Every object below `node`, as a screen reader's review walks them."""
    yield node
    if depth > 40:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return fail("nothing named %r%s" % (name, "" if role is None else " of role " + str(role)))


def lines_of(text_object):
    """The lines of a text, asking for one line after another."""
    text = text_object.queryText()
    lines = []
    offset = 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        lines.append(line.rstrip("\n"))
        offset = end
    return lines


def expect_line(lines, wanted, when):
    if wanted not in lines:
        fail("the Sheet %s has no line %r; it reads:\n  %s" % (when, wanted, "\n  ".join(lines)))


def act_and_listen(act, events, heard):
    """Runs `act` once someone listens to `events`; True once `heard(event)`
    holds for one of them, False when none did within the wait."""
    loop = GLib.MainLoop()
    result = []

    def on_event(event):
        try:
            if heard(event):
                result.append(True)
                loop.quit()
        except GLib.Error:
            pass

    def start():
        act()
        return False

    def give_up():
        loop.quit()
        return False

    pyatspi.Registry.registerEventListener(on_event, *events)
    # A moment for the program to learn that someone listens.
    GLib.timeout_add(300, start)
    GLib.timeout_add_seconds(WAIT_SECONDS, give_up)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, *events)
    return bool(result)


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail("%r has no Press action, only %r" % (node.name, names))
    action.doAction(names.index("press"))


def notification_says(text, spoken):
    """Whether `event` is a notification appearing with `text`; what appeared goes to `spoken`."""
    def heard(event):
        source = event.source
        if source.getRole() != pyatspi.ROLE_NOTIFICATION or not source.getState().contains(pyatspi.STATE_SHOWING):
            return False
        spoken.append(source.name)
        return source.name == text
    return heard


def poll(find_it):
    """What `find_it` returns once it returns something, within the wait."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find_it()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def first(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def main():
    app = application(int(sys.argv[1]))
    print("ok: the program is on the accessibility bus")

    tabs = find(app, "Character tabs")
    sheet = find(app, "Character sheet", pyatspi.ROLE_TEXT)
    if tabs == sheet:
        fail("the tab container and the Sheet page are one object")
    if sheet.description:
        fail("the Sheet carries a description that is read all at once: %r" % sheet.description[:80])
    print("ok: the tab container and the Sheet page have names of their own")

    lines = lines_of(sheet)
    for wanted in ["Unnamed character", "Agility (AGI), value 0, cost 1", "Strength (STR), value 0",
                   "Attribute points: 10 spent, 20 left of 30", "Skills"]:
        expect_line(lines, wanted, "behind the Attributes tab")
    print("ok: the Sheet reads line by line (%d lines) while its tab is hidden" % len(lines))

    raise_agility = find(app, "Raise Agility", pyatspi.ROLE_PUSH_BUTTON)
    controlled = [relation.getTarget(0).name for relation in raise_agility.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_CONTROLLER_FOR]
    if controlled != ["Agility value"]:
        fail("'Raise Agility' controls %r rather than the Agility value box" % controlled)
    print("ok: 'Raise Agility' controls the Agility value box")

    spoken = []
    heard = act_and_listen(lambda: press(raise_agility),
                           ["object:state-changed:showing", "object:property-change:accessible-name"],
                           notification_says(HEARD, spoken))
    if not heard:
        fail("pressing 'Raise Agility' was not announced as %r; heard %r" % (HEARD, spoken))
    print("ok: pressing 'Raise Agility' is heard: %s" % HEARD)

    lines = lines_of(sheet)
    expect_line(lines, "Agility (AGI), value 1, cost 4", "after the press")
    print("ok: the Sheet follows the change while its tab is hidden")

    text = sheet.queryText()
    fifth = sum(len(line) + 1 for line in lines[:4])
    moved = act_and_listen(lambda: text.setCaretOffset(fifth), ["object:text-caret-moved"],
                           lambda event: event.source == sheet and event.detail1 == fifth)
    if not moved or text.caretOffset != fifth:
        fail("the Sheet's caret did not move to the fifth line, or said nothing of it")
    print("ok: the Sheet's caret moves a line at a time and says so: %s" %
          text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip())

    press(find(app, "Skills", pyatspi.ROLE_PAGE_TAB))
    category = poll(lambda: first(app, pyatspi.ROLE_COMBO_BOX, "Skill Type"))
    if category is None:
        fail("no list named 'Skill Type' on the Skills tab")
    selected = [node.name for node in walk(category)
                if node.getRole() == pyatspi.ROLE_LIST_ITEM and node.getState().contains(pyatspi.STATE_SELECTED)]
    if selected != ["Agility"]:
        fail("the 'Skill Type' list holds %r as its selected entries rather than Agility" % selected)
    print("ok: the 'Skill Type' list holds Agility")

    # Beside the list, on the same page: Agility 1 allows level 3.
    skill_max = first(category.parent, pyatspi.ROLE_LABEL, "3")
    if skill_max is None:
        fail("no Skill Max figure beside the 'Skill Type' list")
    labels = [(relation.getRelationType(), relation.getTarget(0).name) for relation in skill_max.getRelationSet()]
    if (pyatspi.RELATION_LABELLED_BY, "Skill Max:") not in labels:
        fail("the Skill Max figure is not labelled by its caption, only related to %r" % labels)
    print("ok: 'Skill Max:' labels its figure")


if __name__ == "__main__":
    main()
