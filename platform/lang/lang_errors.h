// platform/lang/lang_errors.h - the error hierarchy every layer raises and catches.
#pragma once
#include <exception>
#include <string>

namespace vexomir {

/// Root of every failure the system raises. Code that must survive "a failure" catches Error.
/// The message is kept as UTF-8; getMessage() gives it back unchanged.
class Error : public std::exception {
public:
    explicit Error(std::string message = {}) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& getMessage() const noexcept { return message_; }
    /// Short class name used in diagnostics ("IndexError").
    virtual const char* className() const noexcept { return "Error"; }

private:
    std::string message_;
};

#define VEXOMIR_ERROR_CLASS(Name, Base)                                          \
    class Name : public Base {                                                   \
    public:                                                                      \
        using Base::Base;                                                        \
        const char* className() const noexcept override { return #Name; }        \
    }

/// An index outside the valid range; the message is the decimal index.
class IndexError : public Error {
public:
    explicit IndexError(int index) : Error(std::to_string(index)), index_(index) {}
    IndexError(int index, std::string message) : Error(std::move(message)), index_(index) {}
    int index() const noexcept { return index_; }
    const char* className() const noexcept override { return "IndexError"; }

private:
    int index_;
};

VEXOMIR_ERROR_CLASS(ArgumentError, Error);       // an unacceptable argument value
VEXOMIR_ERROR_CLASS(NullError, Error);           // a missing object where one is required
VEXOMIR_ERROR_CLASS(NumberFormatError, ArgumentError);  // text that is not a number
VEXOMIR_ERROR_CLASS(StateError, Error);          // an operation at the wrong time ("Empty Stack")
VEXOMIR_ERROR_CLASS(NegativeSizeError, Error);   // an array made with a negative length
VEXOMIR_ERROR_CLASS(ArithmeticError, Error);     // integer division by zero
VEXOMIR_ERROR_CLASS(TypeError, Error);           // an object of the wrong kind
VEXOMIR_ERROR_CLASS(RuntimeError, Error);        // a fixed-message failure
VEXOMIR_ERROR_CLASS(IOError, Error);             // a failure of a file or stream
VEXOMIR_ERROR_CLASS(FileNotFoundError, IOError); // a file that cannot be opened
VEXOMIR_ERROR_CLASS(EncodingError, IOError);     // an unknown character encoding name
VEXOMIR_ERROR_CLASS(ZipError, IOError);          // a damaged or unreadable ZIP archive
VEXOMIR_ERROR_CLASS(OutOfMemoryError, Error);    // an allocation that could not be met
VEXOMIR_ERROR_CLASS(NoSuchElementError, Error);  // a name or element that is not there ("Stack empty")

#undef VEXOMIR_ERROR_CLASS

}  // namespace vexomir
