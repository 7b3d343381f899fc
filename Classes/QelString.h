#pragma once

// The game's reference-counted string: the text of a file name or a log line kept in a Ref so
// that it can live in a QelArray. `stringWithFormat` hands back an auto-released string (gone at
// the end of the frame unless retained); `string` hands back one reference owned by the caller.

#include "engine/base/Ref.h"

#include <string>

class QelString : public kite::Ref {
public:
    // printf-style: %d, %f, %s and the rest of the printf family.
    static QelString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A copy of `text`, not auto-released: the caller releases it.
    static QelString* string(const std::string& text);

    // The text, valid while this string lives.
    const char* fetchstring() const { return m_text.c_str(); }

protected:
    explicit QelString(std::string text)
        : m_text(std::move(text))
    {
    }
    ~QelString() override = default;

private:
    std::string m_text;
};
