#pragma once

#include <QString>

class KorCartella;
class QSettings;

// The documents whose text and HTML prints may run their scripts. The user's choice is kept
// in the program settings by the document's file path, never in the document, so a document
// received from elsewhere runs nothing until the user allows it. An untitled document is
// never allowed.
class ScriptHtmlAmmessi
{
public:
    static bool IsAmmesso(const KorCartella *cartella);
    static bool IsAmmesso(QSettings &store, const KorCartella *cartella);
    static bool IsAmmesso(QSettings &store, const QString &nomeFile);

    static void Ammetti(const QString &nomeFile, bool ammesso);
    static void Ammetti(QSettings &store, const QString &nomeFile, bool ammesso);

    // The settings key of the list.
    static QString Chiave();
};
