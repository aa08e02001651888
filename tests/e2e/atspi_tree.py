# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's accessibility tree over AT-SPI, as a screen reader does.

Each command prints "ok: ..." or "FAIL: ..." lines and exits with the number of
failures. The texts to expect come from the tests' own expected_texts.h.
"""
import os
import re
import sys
import time

import pyatspi
from gi.repository import GLib

HERE = os.path.dirname(os.path.abspath(__file__))
failures = 0


def ok(what):
    print(f"ok: {what}")


def fail(what):
    global failures
    failures += 1
    print(f"FAIL: {what}")


def expected_texts():
    """The named texts and the surnames of tests/expected_texts.h."""
    with open(os.path.join(HERE, "..", "expected_texts.h"), encoding="utf-8") as header:
        source = header.read()
    literal = r'QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\)'
    texts = {name: text for name, text in re.findall(r"QString (\w+)\s*=\s*" + literal, source, re.S)}
    block = re.search(r"surnames\{(.*?)\};", source, re.S).group(1)
    return texts, re.findall(literal, block)


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def descendants(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def related(obj, relation):
    targets = []
    for rel in obj.getRelationSet():
        if rel.getRelationType() == relation:
            targets += [rel.getTarget(i) for i in range(rel.getNTargets())]
    return targets


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tavrolin":
            return app
    return None


def top_level(role, name):
    app = program()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getRole() == role and window.name == name:
            return window
    return None


def main_window():
    return top_level(pyatspi.ROLE_FRAME, "Тавролин")


def find(root, role, name=None):
    for obj in descendants(root):
        if obj.getRole() == role and (name is None or obj.name == name):
            return obj
    return None


def eventually(probe, timeout=5.0):
    """Asks probe until it gives something, for up to timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found or time.monotonic() > deadline:
            return found
        time.sleep(0.1)


def verdict_label(window):
    caption = find(window, pyatspi.ROLE_LABEL, "Результат")
    targets = related(caption, pyatspi.RELATION_LABEL_FOR) if caption else []
    return targets[0] if targets else None


def expect_equal(what, seen, wanted):
    if seen == wanted:
        shown = repr(wanted)
        ok(f"{what}: {shown if len(shown) < 80 else shown[:60] + '...'}")
    else:
        fail(f"{what}: expected {wanted!r}, seen {seen!r}")


def verdict_line(kind, name):
    texts, _ = expected_texts()
    return texts["rightText" if kind == "right" else "wrongText"] + name + " !"


def wait_for_program():
    if eventually(main_window, 10):
        ok("the window is in the accessibility tree")
    else:
        fail("no frame named Тавролин in the accessibility tree")


def check_window():
    """The window as it opens: every caption read out and every control named."""
    window = main_window()
    if window is None:
        fail("no frame named Тавролин")
        return
    ok("the window is a frame named Тавролин")
    for caption in ("Введите фамилию", "Результат"):
        label = find(window, pyatspi.ROLE_LABEL, caption)
        if label is None:
            fail(f"no label named {caption!r}")
            continue
        expect_equal(f"text of the label {caption!r}", text_of(label), caption)
    answer = find(window, pyatspi.ROLE_TEXT)
    if answer is None:
        fail("no text box")
    else:
        expect_equal("name of the answer box", answer.name, "Введите фамилию")
        expect_equal("description of the answer box", answer.description, "Введите фамилию  с заглавной буквы")
        labels = [label.name for label in related(answer, pyatspi.RELATION_LABELLED_BY)]
        expect_equal("the answer box labelled by", labels, ["Введите фамилию"])
    verdict = verdict_label(window)
    if verdict is None:
        fail("«Результат» labels nothing")
    else:
        expect_equal("role of what «Результат» labels", verdict.getRole(), pyatspi.ROLE_LABEL)
        expect_equal("the verdict line at start", text_of(verdict), "")
        labels = [label.name for label in related(verdict, pyatspi.RELATION_LABELLED_BY)]
        expect_equal("the verdict line labelled by", labels, ["Результат"])
    for caption in ("Выбери картинку", "Проверь себя", "Регистрация"):
        if find(window, pyatspi.ROLE_PUSH_BUTTON, caption):
            ok(f"a button named {caption!r}")
        else:
            fail(f"no button named {caption!r}")


def check_verdict(kind, name):
    """The verdict line on show, read through its label's name and its text."""
    wanted = verdict_line(kind, name)
    window = main_window()
    shown = eventually(lambda: verdict_label(window) if text_of(verdict_label(window)) == wanted else None)
    verdict = verdict_label(window)
    expect_equal("the verdict line's text", text_of(verdict), wanted)
    expect_equal("the verdict line's name", verdict.name if verdict else None, wanted)
    return shown


def hear_verdict(kind, name):
    """A press of «Проверь себя» through the accessibility action, and the event
    that tells a screen reader the new verdict line."""
    wanted = verdict_line(kind, name)
    heard = []

    def listen(event):
        if event.source.getRole() != pyatspi.ROLE_LABEL:
            return
        if event.type.startswith("object:text-changed"):
            heard.append((event.type, event.any_data))
        else:
            heard.append((event.type, event.source.name))

    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
    button = find(main_window(), pyatspi.ROLE_PUSH_BUTTON, "Проверь себя")
    actions = button.queryAction()
    press = [i for i in range(actions.nActions) if actions.getName(i) == "Press"]
    actions.doAction(press[0])

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(200, lambda: stop() if len(heard) >= 2 else True)
    GLib.timeout_add(5000, stop)
    pyatspi.Registry.start()
    for kind_of_event in ("object:text-changed:insert", "object:property-change:accessible-name"):
        texts = [text for event, text in heard if event.startswith(kind_of_event)]
        if wanted in texts:
            ok(f"heard {kind_of_event} with the verdict line")
        else:
            fail(f"no {kind_of_event} with {wanted!r}; heard {heard!r}")


def check_greeting(name):
    texts, _ = expected_texts()
    wanted = "Здравствуйте " + name + texts["greetingTail"]
    box = eventually(lambda: top_level(pyatspi.ROLE_DIALOG, "Тавролин"))
    if box is None:
        fail("no dialog named Тавролин")
        return
    seen = [text_of(obj) for obj in descendants(box) if text_of(obj)]
    expect_equal("the greeting box's text", seen[:1], [wanted])


def check_dialog_button(title, caption):
    box = eventually(lambda: top_level(pyatspi.ROLE_DIALOG, title))
    buttons = [obj.name for obj in descendants(box) if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON] if box else []
    if caption in buttons:
        ok(f"the dialog {title!r} has a button {caption!r}")
    else:
        fail(f"the dialog {title!r} has no button {caption!r}, only {buttons!r}")


def everything_said(obj):
    """Every text that the object gives a screen reader."""
    said = [obj.name, obj.description, text_of(obj)]
    said += obj.getAttributes()
    said.append(obj.get_accessible_id() or "")
    try:
        said.append(obj.queryImage().imageDescription)
    except NotImplementedError:
        pass
    return said


def walk_draws(draws):
    """Draws through the accessibility actions and reads every text of the
    window after each draw: no surname of the key, no picture's name, no number."""
    _, surnames = expected_texts()
    forbidden = re.compile(r"portrait|picture|img|jpg|:/|\d", re.I)
    window = main_window()
    answer = find(window, pyatspi.ROLE_TEXT)
    button = find(window, pyatspi.ROLE_PUSH_BUTTON, "Выбери картинку")
    actions = button.queryAction()
    press = [i for i in range(actions.nActions) if actions.getName(i) == "Press"][0]
    leaks = 0
    objects = 0
    for draw in range(draws):
        # The draw empties the answer box: that tells when it is done.
        answer.queryEditableText().setTextContents("х")
        if not eventually(lambda: text_of(answer) == "х"):
            fail("the answer box takes no text through the accessibility interface")
            return
        actions.doAction(press)
        if not eventually(lambda: text_of(answer) == ""):
            fail(f"draw {draw + 1} did not empty the answer box")
            return
        objects = 0
        for obj in descendants(window):
            objects += 1
            for text in everything_said(obj):
                if forbidden.search(text) or any(surname.lower() in text.lower() for surname in surnames):
                    leaks += 1
                    fail(f"after draw {draw + 1}, {obj.getRoleName()} says {text!r}")
    if leaks == 0:
        ok(f"{draws} draws, each followed by a walk of {objects} objects: nothing names the portrait")


def main():
    command, *args = sys.argv[1:]
    {
        "wait-for-program": wait_for_program,
        "window": check_window,
        "verdict": check_verdict,
        "hear-verdict": hear_verdict,
        "greeting": check_greeting,
        "dialog-button": check_dialog_button,
        "walk-draws": lambda draws: walk_draws(int(draws)),
    }[command](*args)
    sys.exit(failures)


main()
