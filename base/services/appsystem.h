#pragma once

#include "base/services/koraction.h"

#include <QList>
#include <QPair>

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

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool CollegaTabelle() override;

    KDTabDati *GetTabellaDati() const { return m_tabDati; }
    KDTabDati *GetTabellaInfo() const { return m_tabInfo; }

    // Key and value rows of the system information, after the date, time and
    // program-version rows: host, standard folders, platform and Qt version.
    static QList<QPair<QString, QString>> GetValoriSistema();

private:
    KDTabDati *m_tabDati = nullptr; // Owned by the document.
    KDTabDati *m_tabInfo = nullptr; // Owned by the document.
};
