#pragma once

#include "korapp/companions/flex/flex.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class TextDef;

// The working-time document: one table of day rows with up to five
// start/stop pairs, two free work durations, three absences and the due time
// of the day, between protected section rows that open and close the series,
// each year, month, week or day. The recalculation writes the descriptions,
// the day types and colour marks, the due times, the per-day values with a
// progressive balance and the sums of the section total rows.
class FTimesheet : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_TIMESHEET = 111;
    // The rule that gave a row its computed due time ("GS" or "WS"); no column.
    static constexpr int CD_TIME_DUE_RULE = 3459;

    // Indexes of the code table.
    enum Codice : int {
        ALL_START = 0,
        ALL_TOTAL,
        YEAR_START,
        YEAR_TOTAL,
        MONTH_START,
        MONTH_TOTAL,
        WEEK_START,
        WEEK_TOTAL,
        DAY_START,
        DAY_TOTAL,
        GIORNO_SETTIMANA, // "W": sets the default day type of the week day
        GIORNO_FESTIVO,   // "0": not a working day
        DOVUTO_AR,
        DOVUTO_GS,
        DOVUTO_GR,
        DOVUTO_WS,
        DOVUTO_WR,
        DOVUTO_WRA,
        DOVUTO_DS,
        NUMERO_CODICI,
    };

    // Per total-row section text, the sum in seconds of each summed column.
    using Totali = QHash<QString, QHash<int, qint64>>;

    explicit FTimesheet(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FTimesheet() override;

    // Joins the application factory for the time-sheet file type.
    static bool Registra();

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // False without the time-sheet table.
    bool CollegaTabelle() override;
    void AggiornaApplicazione(bool strutturaModificata) override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    void Ricalcola() override;
    void CampoModificato(const PosizioneCella &posizione, QString &testo) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    bool EseguiMacro(StruEseguiMacro &macro) override;
    bool EseguiMacroEnabled(StruEseguiMacro &macro) override;
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    void LeggiImpostazioni() override {}
    void ScriviImpostazioni() override {}
    bool CompletaStruttura(KorCartella *) override { return true; }

    // Appends a series of day and section rows for 2017 as one undo step and
    // recalculates; rows already in the table stay.
    virtual bool CreaSerieTemporale();
    // The day and section rows of a series from the first to the last day,
    // with the fixed series options.
    RigaList RigheSerie(const QDate &primo, const QDate &ultimo) const;
    // The table with its two views and one empty row, not yet in the document.
    std::unique_ptr<KDTabDati> CreaTabellaTimeSheet(int idTabella, const TextDef &nome) const;
    // The section text of a code for the period of the date; empty for an
    // invalid date.
    QString ChiaveSezione(const QString &codice, const QDate &data) const;
    QString ChiaveSezione(int codice, const QDate &data) const
    {
        return ChiaveSezione(Codice(codice), data);
    }
    const QString &Codice(int indice) const { return m_codici.at(indice); }

    // The passes of the recalculation, each one walk over the table.
    void AggiornaDescrizioni();
    void AggiornaTipiGiorno();
    void CalcolaDovuto();
    void CalcolaRighe();
    void CalcolaTotali();
    void SommaRigaNeiTotali(Totali &totali, const TipoRiga &riga) const;

    KDTabDati *GetTabella() const { return m_tabella; }
    const QList<int> &GetColonneSommate() const { return m_colonneSommate; }
    int GetArrotondamentoMinuti() const { return m_arrotondamento; }

    // Ids of the colour marks registered by the day-type pass, by description.
    QMap<QString, int> GetMarche() const { return m_marche; }

private:
    // The marks of the day-type pass, registered in the document's catalogue.
    void RegistraMarche();
    void AggiungiRigheSezione(RigaList &righe,
                              const QDate &precedente,
                              const QDate &giorno,
                              const QDate &primo,
                              const QDate &ultimo) const;
    void InfoFoglio(InfoMessages &info, const PosizioneCella &posizione);

    QSet<int> m_giorniNonLavorativi;
    QMap<int, QString> m_dovutoSettimana;
    QString m_dovutoGenerale;
    int m_arrotondamento = 1;
    QVector<QString> m_codici;
    QList<int> m_colonneSommate;
    KDTabDati *m_tabella = nullptr;
    QMap<QString, int> m_marche;
};
