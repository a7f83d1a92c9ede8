#!/usr/bin/python3
"""Reads the running Korvalin window through AT-SPI, as a screen reader does.

Types a plate into the focused window (xdotool), listens for the answer's
name-change events, then walks the accessibility tree and checks what a
reader finds. Presses "Hazırlayan" ("About") through its action and checks the
about window. Prints the tree; exits 1 on any failure. Run by
scripts/desktop-check, once for each language the window was started in:

  atspi-tree.py [tr|en]      (default tr)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []

# The names a reader finds, in each language. Office and city names are names.
NAMES = {
    "tr": {
        "plate box": "Plaka", "example": "Plaka (Örnek: 34KVR44 )",
        "buttons": ("Kapat", "Hazırlayan", "BUL"), "credits": "Hazırlayan",
        "links": ("Online Plaka Sorgu", "PlakaPortal"),
        "about": "Korvalin Hakkında", "ok": "TAMAM", "home page": "Korvalin web sitesi",
    },
    "en": {
        "plate box": "Plate", "example": "Plate (example: 34KVR44)",
        "buttons": ("Close", "About", "Find"), "credits": "About",
        "links": ("Online plate lookup", "PlakaPortal"),
        "about": "About Korvalin", "ok": "OK", "home page": "Korvalin website",
    },
}


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_app(name, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)
    return out


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def describe(node):
    states = "showing" if showing(node) else "hidden"
    return f"{node.getRoleName()} {node.name!r} {node.description!r} [{states}]"


def find(nodes, role, name):
    return [n for _, n in nodes if n.getRoleName() == role and n.name == name]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" in names:
        action.doAction(names.index("Press"))
    return names


def listen_while_typing(keys):
    heard = []

    def on_name(event):
        # What a reader speaks: name changes of controls on screen.
        if showing(event.source):
            heard.append(event.source.name)

    def type_plate():
        subprocess.run(["xdotool", "key", "--delay", "80"] + keys, check=True)
        return False

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(300, type_plate)
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    return heard


def main():
    language = sys.argv[1] if len(sys.argv) > 1 else "tr"
    names = NAMES[language]
    print(f"atspi: reading the window in {language}")
    app = find_app("korvalin")
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        return 1
    heard = listen_while_typing(["g", "m", "a", "1", "2", "Return"])
    check(heard == ["İSTANBUL", "KAĞITHANE"], f"the answer is announced once: {heard}")

    nodes = walk(app)
    for depth, node in nodes:
        print("  " * depth + describe(node))
    frames = [n for d, n in nodes if d == 1 and n.getRoleName() == "frame"]
    check([f.name for f in frames] == ["Korvalin"], "one frame, titled Korvalin")
    boxes = [n for _, n in nodes if n.getRoleName() == "text" and n.name == names["plate box"]]
    check(len(boxes) == 1 and boxes[0].description == names["example"],
          f"the plate box is named {names['plate box']}, the example line its description")
    if boxes:
        text = boxes[0].queryText()
        check(text.getText(0, -1) == "34GMA12", "the plate box holds 34GMA12")
    for name in ("İSTANBUL", "KAĞITHANE"):
        labels = [n for n in find(nodes, "label", name) if showing(n)]
        check(len(labels) == 1, f"one visible label reads {name}")
    for name in names["buttons"]:
        check(len(find(nodes, "push button", name)) == 1, f"{name} is a push button")
    for name in names["links"]:
        links = find(nodes, "link", name)
        check(len(links) == 1 and links[0].description.startswith("https://"), f"{name} is a link")
    pictures = [n for _, n in nodes if n.getRoleName() in ("image", "icon")]
    check(pictures and not any(showing(n) for n in pictures), "the pictures are hidden")

    credits = find(nodes, "push button", names["credits"])
    if credits:
        check(press(credits[0]) == ["Press"], f"{names['credits']} has a press action")
        time.sleep(1.5)
        about = [n for n in app if n is not None and n.name == names["about"]]
        check(len(about) == 1 and about[0].getRoleName() == "frame", f"{names['credits']} opens the about frame")
        if about:
            inner = walk(about[0])
            for depth, node in inner:
                print("  " * (depth + 1) + describe(node))
            check(len(find(inner, "push button", names["ok"])) == 1, f"the about window has {names['ok']}")
            check(len(find(inner, "link", names["home page"])) == 1, "the about window links the maker")
    print(f"atspi: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
