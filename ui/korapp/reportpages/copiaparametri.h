#pragma once

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "base/table/parametridlgxml.h"
#include "korapp/contbase/contbase.h"

#include <QDomDocument>
#include <QString>

// The XML of a record, kept to put the record back as it was: the report
// creators run their dialogs on their own record, whose pages write at once.
class CopiaParametri
{
public:
    explicit CopiaParametri(const ParametriDlgXML &parametri)
    {
        QDomDocument documento;
        documento.appendChild(documento.importNode(parametri.ScriviXml(), true));
        m_xml = documento.toString(-1);
    }

    void Ripristina(ParametriDlgXML &parametri) const
    {
        QDomDocument documento;
        documento.setContent(m_xml);
        parametri.Inizializza();
        parametri.LeggiXml(documento.documentElement());
    }

    const QString &Xml() const { return m_xml; }

private:
    QString m_xml;
};

// The creators' dialog on their own record: loads the composition nome into
// it, then esegui(nomeDialogo) runs the dialog, which may rename it. Cancel
// puts the record back as loaded and leaves nome alone.
template<typename Esegui>
bool ModificaRecordConNome(IPreferiti &preferiti,
                           QString &nome,
                           ParametriDlgXML &parametri,
                           Esegui esegui)
{
    preferiti.LeggiPreferito(nome, parametri);
    const CopiaParametri caricato(parametri);
    QString nomeDialogo = nome;
    if (!esegui(nomeDialogo)) {
        caricato.Ripristina(parametri);
        return false;
    }
    nome = nomeDialogo;
    return true;
}

// The name of the file of conta, without folder and extension; empty without
// a file.
inline QString NomeFileConta(const ContBase *conta)
{
    const KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    return cartella ? TipoFile::EstraiNomeFile(cartella->GetNomeFile()) : QString();
}
