// The framework's error classes: an error that ends an event handler is shown
// by the application's standard error dialog with its message.
#pragma once

#include "AnsiString.h"
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const AnsiString& msg) : std::runtime_error(msg.ToUtf8()), Message(msg) {}
    AnsiString Message;
};

// Raised by the integer conversion: "'%s' は整数ではありません".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised by file, bitmap and database operations.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// An error whose message has been shown already: it ends the handler as any
// error does, and RunHandler shows nothing more.
class EAbort : public Exception {
public:
    using Exception::Exception;
};
