/*
 * Builds a table in memory and runs a format writer over it, so that a test can compare the whole
 * export as bytes. Colonna and Riga make the parts, Tabella joins them and adds the result to a
 * document, and Scrivi turns one or more such tables into the output. Cells and columns meet only
 * through the ncd number, so the rows have to use the same constants as the columns.
 */
#pragma once

#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"

#include <QBuffer>
#include <QString>
#include <QTextStream>

#include <initializer_list>
#include <utility>

// A small table for the format writers: "Ledger" with a text, an amount, a
// date, a true/false and a system column, and the writers' whole output.
namespace tabellaprova {

constexpr int kSistema = 3;
constexpr int kTesto = 10;
constexpr int kImporto = 11;
constexpr int kData = 12;
constexpr int kVeroFalso = 13;

inline TipoColonna Colonna(const char *nome, int ncd, int tipo, int larghezza = 100)
{
    const QString testo = QString::fromUtf8(nome);
    // One text serves as the first three column texts and the fourth stays empty, so a test can't
    // tell from the output which of the three a writer used.
    TipoColonna colonna(ColumnTexts(testo, testo, testo, QString()), ncd, TipoDefCampo(tipo), larghezza);
    colonna.SetVisible(true);
    return colonna;
}

using Valori = std::initializer_list<std::pair<int, const char *>>;

inline TipoRiga Riga(Valori valori, int stile = 0)
{
    TipoRiga riga;
    for (const auto &v : valori)
        riga.CampoDatiSetString(v.first, QString::fromUtf8(v.second));
    riga.stile = stile;
    return riga;
}

// The columns as the one view (current); the rows in order.
inline KDTabDati *Tabella(KorCartella &documento,
                          const QVector<TipoColonna> &colonne,
                          std::initializer_list<TipoRiga> righe)
{
    auto *tabella = new KDTabDati(&documento, 120);
    tabella->SetNome(QStringLiteral("Ledger"));
    tabella->SetNomeXml(QStringLiteral("Ledger"));
    Vista campi;
    for (const TipoColonna &colonna : colonne)
        campi.AggiungiColonna(colonna);
    ListaViste viste;
    viste.SetCampi(campi);
    // The columns go in twice: as the field list of viste and, copied, as view 1 with the name
    // Base. View 1 has to be added before it is made current.
    Vista base = campi;
    base.SetNrVista(1);
    base.SetNomeVista(QStringLiteral("Base"), true);
    viste.AggiungiVista(base);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    for (const TipoRiga &riga : righe)
        lista.AppendRiga(riga, true);
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

inline QVector<TipoColonna> ColonneBase()
{
    return {Colonna("Description", kTesto, TipoDefCampo::TESTO),
            Colonna("Amount", kImporto, TipoDefCampo::IMPORTO),
            Colonna("Date", kData, TipoDefCampo::DATA),
            Colonna("Paid", kVeroFalso, TipoDefCampo::VEROFALSO)};
}

// ScriviInizio, the table blocks in order and ScriviFine, as UTF-8 bytes.
inline QByteArray Scrivi(ConverterToBase &convertitore, std::initializer_list<KDTabDati *> tabelle)
{
    // The last table that isn't null supplies the document for Converti; an empty list, or one of
    // nulls, leaves it null. A null table still goes to AggiungiTabella, and its block is added
    // like the others.
    KorCartella *documento = nullptr;
    for (KDTabDati *tabella : tabelle) {
        QString blocco;
        QTextStream stream(&blocco);
        convertitore.AggiungiTabella(stream, tabella, 0);
        stream.flush();
        convertitore.AggiungiBlocco(blocco);
        if (tabella)
            documento = tabella->GetDocumento();
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    convertitore.Converti(buffer, documento);
    return buffer.data();
}

} // namespace tabellaprova
