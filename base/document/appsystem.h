#pragma once

#include "base/services/koraction.h"

#include <QList>
#include <QPair>
#include <QString>

class ListaInfo;

// Application of the system-information document (file type 600.100): a data
// table of plain rows with one value column, and a file-information table.
class AppSystem : public KorAction
{
    Q_OBJECT

public:
    static constexpr int ID_TABELLA_DATI = 100;
    static constexpr int ID_TABELLA_INFO = 101;
    static constexpr int CAMPO_VALORE = 32020; // Column of the values in the data table.
    static constexpr int RIGHE_MINIME = 10;    // Rows SetValore makes sure exist.
    static constexpr int TIPO_APPLICAZIONE = 100;
    // Special-kind number: keeps the closed document out of the recent files.
    static constexpr int TIPO_SPECIALE = 10;

    AppSystem(KorCartella *cartella, const ParametriNuovaCartella *parametri);
    ~AppSystem() override;

    // The data table at position 1 and the information table at position 2.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // True only when the document has both tables.
    bool CollegaTabelle() override;

    KDTabDati *GetTabellaDati() const { return m_tabDati; }
    KDTabDati *GetTabellaInfo() const { return m_tabInfo; }

    // The value of a row of the data table; empty for a missing row.
    QString GetValore(int riga) const;
    // Makes sure the data table has RIGHE_MINIME rows, then sets the value
    // of the row when it exists; false when nothing was stored.
    bool SetValore(int riga, const QString &testo);

    // Date, time and program version, then the key and value rows of
    // GetValoriSistema, in the row form of the file information.
    static void GetInfoSistema(ListaInfo &info);

    // Key and value rows of the system information, after the date, time and
    // program-version rows: host, standard folders, platform and Qt version.
    static QList<QPair<QString, QString>> GetValoriSistema();

private:
    KDTabDati *m_tabDati = nullptr; // Owned by the document.
    KDTabDati *m_tabInfo = nullptr; // Owned by the document.
};
