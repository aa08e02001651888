// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the user reads, written out here on its own so that the tests do not
// take it from the code they check.
#include <QString>
#include <QStringList>

namespace expected {

inline const QString rightText = QStringLiteral("Верно!Вы умница и хорошо знаете Брондели   России ");
inline const QString wrongText
    = QStringLiteral("Не верно! Учите историю России,и конечно не забывайте об информатике!!! ");
inline const QString greetingTail = QStringLiteral(
    " ! Мы рады приветствовать в нашем проекте''. Приложение представляет собой интерактив  ''Тавролин''");

// Row n - 1: the surname for portrait n.
inline const QStringList surnames{
    QStringLiteral("Пушкин"),
    QStringLiteral("Гагарин"),
    QStringLiteral("Чапаев"),
    QStringLiteral("Ломоносов"),
    QStringLiteral("Столыпин"),
    QStringLiteral("Ахматова"),
    QStringLiteral("Андропов"),
    QStringLiteral("Сталин"),
    QStringLiteral("Курчатов"),
    QStringLiteral("Врангель"),
    QStringLiteral("Горбачёв"),
    QStringLiteral("Пожарский"),
    QStringLiteral("Кутузов"),
    QStringLiteral("Менделеев"),
    QStringLiteral("Суворов"),
};

} // namespace expected
