#!/usr/bin/python3
"""Reads a running program's windows over the desktop's accessibility bus as a screen reader does,
and follows the focus events while keys are pressed (with xdotool).

Usage: accessibility_tree.py launcher PID   (kelvane with the buttons "Sleeper" and "True")
       accessibility_tree.py installer PID  (ardwick showing its setup dialog)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump_until(condition, seconds=10):
    """Dispatches bus events until the condition holds; whether it came to hold."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if condition():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.05)


def application(pid):
    """The program's application object, found by its process."""
    found = []

    def registered():
        found[:] = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.get_process_id() == pid]
        return bool(found)

    if not pump_until(registered, 30):
        fail(f"process {pid} is not on the accessibility bus")
    return found[0]


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


def find(root, role, name, *, showing=True):
    """The object of this role and name below root (shown on the screen unless told)."""
    for node in walk(root):
        if node.getRole() == role and node.name == name and (not showing or "showing" in states(node)):
            return node
    fail(f"no {role} named '{name}' in:\n" + tree(root))


def tree(root, depth=0):
    lines = ["  " * depth + describe(root)]
    for child in root:
        if child is not None:
            lines.append(tree(child, depth + 1))
    return "\n".join(lines)


def related(node, relation):
    for entry in node.getRelationSet():
        if entry.getRelationType() == relation:
            return [entry.getTarget(i) for i in range(entry.getNTargets())]
    return []


def expect_labelled(root, role, label_text):
    """A control named by the label before it, related to it both ways."""
    label = find(root, pyatspi.ROLE_LABEL, label_text)
    targets = related(label, pyatspi.RELATION_LABEL_FOR)
    if not targets or targets[0].getRole() != role or targets[0].name != label_text:
        fail(f"label '{label_text}' labels {[describe(t) for t in targets]}")
    back = related(targets[0], pyatspi.RELATION_LABELLED_BY)
    if [describe(t) for t in back] != [describe(label)]:
        fail(f"{describe(targets[0])} is labelled by {[describe(t) for t in back]}")
    if "focusable" not in states(targets[0]):
        fail(f"{describe(targets[0])} is not focusable")
    return targets[0]


focus_events = []


def record_focus(event):
    if event.detail1:
        focus_events.append((event.source.getRole(), event.source.name))


def press(keys, role, name, what):
    """Presses the keys (or clicks, for a list starting "mousemove") and waits for the focus to
    reach the object of this role and name."""
    del focus_events[:]
    subprocess.run(["xdotool", *keys] if keys[0] == "mousemove" else ["xdotool", "key", *keys], check=True)
    if not pump_until(lambda: (role, name) in focus_events):
        fail(f"{what}: no focus event for {role} '{name}'; got {focus_events}")


def check_open_dialog(app):
    """Browse's open dialog, started in a directory that holds editor.exe and tools/: its lists
    read their entries, the directory list named by the directory's label, that directory selected."""
    press(["Return"], pyatspi.ROLE_TEXT, "File Name:", "Enter on Browse")
    opened = find(app, pyatspi.ROLE_DIALOG, "Kelvane")
    # The lists of the dialog itself, each in its control's pane; not the combo boxes' lists.
    lists = [pane[0] for pane in opened if pane.childCount == 1 and pane[0].getRole() == pyatspi.ROLE_LIST]
    entries = [[(entry.name, "selected" in states(entry)) for entry in node] for node in lists]
    directories = [("programs", True), ("tools", False)]
    if len(lists) != 2 or entries[0] != [("editor.exe", False)] or entries[1][-2:] != directories:
        fail(f"the open dialog's lists read {entries}")
    label = related(lists[1], pyatspi.RELATION_LABELLED_BY)
    if not label or not label[0].name.endswith("programs"):
        fail(f"the directory list is labelled by {[describe(t) for t in label]}")
    expect_labelled(opened, pyatspi.ROLE_LIST, label[0].name)
    press(["alt+d"], pyatspi.ROLE_LIST, label[0].name, "Alt+D in the open dialog")
    press(["Escape"], pyatspi.ROLE_PUSH_BUTTON, "Browse", "Esc in the open dialog")


def check_launcher(pid):
    app = application(pid)
    # The desktop buttons: push buttons named by their titles, telling their command lines.
    sleeper = find(app, pyatspi.ROLE_PUSH_BUTTON, "Sleeper")
    if sleeper.description != "/bin/sleep 1":
        fail(f"the button tells '{sleeper.description}' for its command line")
    if "focusable" not in states(sleeper):
        fail("a desktop button is not focusable")
    find(app, pyatspi.ROLE_PUSH_BUTTON, "True")
    find(app, pyatspi.ROLE_PUSH_BUTTON, "Kelvane v2.0")

    pyatspi.Registry.registerEventListener(record_focus, "object:state-changed:focused")
    press(["mousemove", "120", "120", "click", "1"], pyatspi.ROLE_PUSH_BUTTON, "Sleeper", "a click")
    press(["Tab"], pyatspi.ROLE_PUSH_BUTTON, "True", "Tab")
    press(["shift+Tab"], pyatspi.ROLE_PUSH_BUTTON, "Sleeper", "Shift+Tab")
    press(["F2"], pyatspi.ROLE_PUSH_BUTTON, "Kelvane v2.0", "F2 to the manager's icon")
    press(["Return"], pyatspi.ROLE_COMBO_BOX, "Program:", "Enter on the manager's icon")

    # The manager: a dialog named by its caption, its labels read, its controls named by them.
    manager = find(app, pyatspi.ROLE_DIALOG, "Kelvane v2.0")
    expect_labelled(manager, pyatspi.ROLE_COMBO_BOX, "Program:")
    for label in ("Working Directory:", "Title:"):
        expect_labelled(manager, pyatspi.ROLE_TEXT, label)
    for label in ("Icon:", "X =", "Y =", "100"):
        find(manager, pyatspi.ROLE_LABEL, label)
    find(manager, pyatspi.ROLE_CHECK_BOX, "Application Accepts Dropped Files")
    if "is default" not in states(find(manager, pyatspi.ROLE_PUSH_BUTTON, "Done")):
        fail(f"Done is not the default button: {states(find(manager, pyatspi.ROLE_PUSH_BUTTON, 'Done'))}")

    press(["Tab"], pyatspi.ROLE_PUSH_BUTTON, "Browse", "Tab in the manager")
    check_open_dialog(app)
    press(["Tab"], pyatspi.ROLE_TEXT, "Working Directory:", "Tab in the manager")
    press(["alt+t"], pyatspi.ROLE_TEXT, "Title:", "Alt+T in the manager")

    # The quit question: an alert that reads its text and its buttons, the focus on Yes.
    press(["alt+F4"], pyatspi.ROLE_PUSH_BUTTON, "Yes", "Alt+F4")
    question = find(app, pyatspi.ROLE_ALERT, "Kelvane")
    parts = [describe(child) for child in question]
    if not any(part.startswith("label '") and len(part) > len("label ''") for part in parts) or parts[-2:] != [
        "push button 'Yes'",
        "push button 'No'",
    ]:
        fail(f"the quit question reads {parts}")
    press(["Tab"], pyatspi.ROLE_PUSH_BUTTON, "No", "Tab in the quit question")
    press(["n"], pyatspi.ROLE_TEXT, "Title:", "No to the quit question")


def check_installer(pid):
    app = application(pid)
    setup = find(app, pyatspi.ROLE_DIALOG, "Ostrany Setup")
    expect_labelled(setup, pyatspi.ROLE_TEXT, "Enter target directory for application:")
    if "is default" not in states(find(setup, pyatspi.ROLE_PUSH_BUTTON, "OK")):
        fail("OK is not the default button")
    find(setup, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
    pyatspi.Registry.registerEventListener(record_focus, "object:state-changed:focused")
    press(["Tab"], pyatspi.ROLE_PUSH_BUTTON, "OK", "Tab in the setup dialog")


if __name__ == "__main__":
    {"launcher": check_launcher, "installer": check_installer}[sys.argv[1]](int(sys.argv[2]))
    print(f"accessibility {sys.argv[1]}: ok")
