// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Form;
class Services;

using FormFactory = std::function<std::unique_ptr<Form>(Services &)>;

// Creates the start-up form, runs its Load handler, shows it and dispatches
// its events until it is closed. Returns the program's exit status.
int runApplication(int argc, char **argv, const FormFactory &createForm);

} // namespace platform
