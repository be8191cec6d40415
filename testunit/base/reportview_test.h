#pragma once

#include <QObject>

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// Self-test of where a text view may break a line of text.
class TestTextView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void testWordBreak();

private:
    Report::DocumentNode *m_documento = nullptr;
    Report::CssStyleSheet *m_foglio = nullptr;
};
