// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz_window/frm2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QList>

#include <functional>

// Presses that come from neither the mouse nor the keyboard, to each of the
// three buttons: the "Press" action of assistive technology, which shows the
// button down for a moment and then clicks it, and a click from code.
// Returns, for each button, whether the action reached it at all.
inline QList<bool> pressFromOutside(frm2 &window)
{
    QList<bool> reached;
    for (platform::CheckBox *button : {&window.Check1(), &window.Check2(), &window.Check3()}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        const bool offered = actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        if (offered)
            actions->doAction(QAccessibleActionInterface::pressAction());
        reached.append(offered && button->isDown());
    }
    for (platform::CheckBox *button : {&window.Check1(), &window.Check2(), &window.Check3()})
        button->click();
    return reached;
}

// Whether a "Press" action is still under way: its click comes when the button goes up.
inline bool anyButtonDown(const frm2 &window)
{
    return window.Check1().isDown() || window.Check2().isDown() || window.Check3().isDown();
}
