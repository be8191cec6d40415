#pragma once

#include "base/convert/convertertobase.h"
#include "base/convert/convertto_parametri.h"

#include <QString>

#include <memory>

class KDTabDati;
class KorCartella;
class QIODevice;

// One export run: the parameters, the composition store they are kept in
// ("ArchiviaHtml", "ArchiviaXml", ...), the writer of the format and the
// feeding of the tables, under a progress level.
class ConvertToBase
{
public:
    ConvertToBase(KorCartella *cartella, int formato);
    virtual ~ConvertToBase();

    ConvertToBase(const ConvertToBase &) = delete;
    ConvertToBase &operator=(const ConvertToBase &) = delete;

    ConvertTo_Parametri *GetParametri() const { return m_parametri.get(); }
    KorCartella *GetCartella() const { return m_cartella; }
    const QString &GetChiavePreferiti() const { return m_chiavePreferiti; }
    const QString &GetNomePreferiti() const { return m_nomePreferiti; }

    // Resets the parameters and reads the last used ones ("__default__") of
    // the store over them; false without parameters.
    bool CaricaParametriUsati();
    // Stores the parameters as the last used ones of the store, in the
    // document; false without parameters.
    bool SalvaParametriUsati(bool conUndo);
    // Makes the writer of the format and writes the export into the open
    // device; false without parameters, without a writer for the format, when
    // the writer fails or the user cancels. The device may then hold part of
    // the output.
    bool Esegui(QIODevice &device);

    // The number of the table's stored view whose XML name is the item's
    // chosen view; 0 (the current view) without the item, without a chosen
    // view or when no view has the name.
    virtual int GetNumeroVista(int idItem, const KDTabDati *tabella) const;
    virtual int GetNumeroVista(const KDTabDati *tabella) const;

protected:
    virtual bool EseguiConversione(QIODevice &device) = 0;
    // Just before the full recalculation that Esegui runs first.
    virtual void PrimaDelRicalcolo() {}

    ConverterToBase *GetConvertitore() const { return m_convertitore.get(); }
    void SetParametri(std::unique_ptr<ConvertTo_Parametri> parametri);
    void SetChiavePreferiti(const QString &chiave) { m_chiavePreferiti = chiave; }
    // Renders one table into a block of the writer; false when it refuses.
    bool AggiungiBlocco(KDTabDati *tabella, int vista);

    KorCartella *const m_cartella;
    KDTabDati *m_tabellaInfoFile = nullptr;

private:
    std::unique_ptr<ConverterToBase> m_convertitore;
    QString m_chiavePreferiti;
    QString m_nomePreferiti;
    std::unique_ptr<ConvertTo_Parametri> m_parametri;
};
