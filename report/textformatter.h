#pragma once

#include <QString>

// Turns the stored text of a text column into what a table print shows, driven by the
// column's format: options separated by ":" ("link", "file", "ellipsis", "symbol") and a
// signed length (positive keeps the start of the text, negative its end).
class TextFormatter
{
public:
    TextFormatter() = default;
    explicit TextFormatter(const QString &formato);

    // Resets every option and reads them again from the format; always true.
    bool ParseFormat(const QString &formato);

    QString Format(const QString &testo) const;

    bool IsValid() const { return m_valid; }
    bool IsLink() const { return m_link; }
    bool ShowSymbol() const { return m_symbol; }

private:
    QString m_format;
    QString m_ellipsis = QStringLiteral("...");
    bool m_link = false;
    bool m_file = false;
    bool m_hasLength = false;
    bool m_ellipsisOn = false;
    bool m_symbol = false;
    bool m_valid = true;
    int m_length = 0;
};
