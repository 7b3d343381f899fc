/*
 * Builds counted strings by printf formatting or by copying.
 */
#include "QelString.h"

#include <cstdarg>
#include <cstdio>

QelString* QelString::stringWithFormat(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it runs on a copy and leaves args fresh for the
    // writing pass.
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);

    std::string text;
    // Zero means empty text and a negative length a formatting error; both give an empty string.
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // vsnprintf writes the terminating zero into the string's own spare byte.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);

    QelString* result = new QelString(std::move(text));
    result->autorelease();
    return result;
}

QelString* QelString::string(const std::string& text) { return new QelString(text); }
