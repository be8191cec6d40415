#pragma once

#include <QString>

// Escaping of texts for the output formats: XML, HTML, JSON and LaTeX.
class CStringConversione
{
public:
    CStringConversione() = delete;

    // "&", "<", ">" and the double quote; the apostrophe is kept. The
    // characters XML 1.0 forbids (C0 controls other than tab, line feed and
    // carriage return, U+FFFE, U+FFFF and unpaired surrogates) are dropped.
    static QString StringToXMLText(const QString &text);
    // Whether the character at i of the text may stand in an XML 1.0 document.
    static bool CarattereXmlValido(const QChar *text, int size, int i);
    // As StringToXMLText, and the apostrophe too.
    static QString StringToXMLAttributeText(const QString &text);
    // Runs of blanks and blanks at either end become non-breaking; with
    // plainBlanks every white-space character is a plain blank and only the
    // end blanks are made non-breaking.
    static QString StringToHTMLText(const QString &text, bool plainBlanks = false);
    // The plain text of an HTML text as a rich-text document renders it.
    static QString HTMLTextToString(const QString &html);
    // Contents of a JSON string literal (without the enclosing quotes).
    static QString StringToJSONText(const QString &text);
    static QString StringToLatexText(const QString &text);
};
