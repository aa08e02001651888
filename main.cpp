// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "quiz_window/frm2.h"

int main(int argc, char *argv[])
{
    return platform::runApplication(
        argc, argv, [](platform::Services &services) { return std::make_unique<frm2>(services); });
}
