#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// A file type of the file dialogs: a translated description and its
// extensions, lower case and without the dot; the first is the default and
// "*" stands for any extension.
class AppCommonFileExt
{
    Q_DECLARE_TR_FUNCTIONS(AppCommonFileExt)

public:
    enum Tipo {
        TUTTI = 0,
        PROGRAMMA = 1,
        PROGRAMMA_AC2 = 2,
        TESTO = 3,
        ASCII = 4,
        CSV = 5,
        JCSV = 6,
        HTML = 7,
        XML = 8,
        CSS = 9,
        XSLT = 10,
        PDF = 11,
        EXCEL = 12,
        ODF = 13,
        LATEX = 14,
        JAVASCRIPT = 15,
        PNG = 16,
        TAR = 17,
        ZIP = 18,
        MT940 = 19,
        ISO20022 = 20,
        SCRIPT = 21,
        QML = 22,
        QRC = 23,
        ARCHIVIO = 24,
        SICURI = 25
    };

    // Any number not listed gives "All files".
    explicit AppCommonFileExt(int tipo = TUTTI);
    AppCommonFileExt(const QString &descrizione, const QStringList &estensioni);

    // A type described by its extensions alone: "PDF txt" gives "Pdf txt" with pdf and txt.
    static AppCommonFileExt ListaEstensioni(const QString &testo);

    QString GetDescrizione() const { return m_descrizione; }
    QStringList GetEstensioni() const { return m_estensioni; }
    QString GetPrimaEstensione() const;

    // "Description (*.a *.b )", then the "All files" filter when asked, joined by ";;".
    QString GetFiltro(bool tuttiIFile = false) const;
    // This filter, then the filter of each listed kind.
    QString GetFiltroMultiplo(const QList<int> &tipi) const;

    // True when the part after the first dot of the name ends with one of the
    // kind's extensions, in any letter case.
    static bool HaEstensione(const QString &nomeFile, int tipo);
    // The name without folder and last suffix, a dot and the kind's first extension.
    static QString NomeFileConEstensione(const QString &nomeFile, int tipo);

private:
    QString m_descrizione;
    QStringList m_estensioni;
};
