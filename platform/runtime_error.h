// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The one kind of failure the layer knows: it ends the running event handler,
// passes through every caller unhandled, and the application reports it and
// ends the program (see Form::runEvent).
class RuntimeError
{
public:
    enum Code {
        Overflow = 6,
        NoSuchItem = 9,
        FloatingPoint = 16,
        MissingControl = 340,
        BadPicture = 481,
    };

    RuntimeError(Code code, QString description)
        : m_code(code)
        , m_description(std::move(description))
    {
    }

    Code code() const { return m_code; }
    const QString &description() const { return m_description; }
    // The line the report shows: the code and the description.
    QString message() const;

private:
    Code m_code;
    QString m_description;
};

} // namespace platform
