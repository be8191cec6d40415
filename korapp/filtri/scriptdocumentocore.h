#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class FileProviderKorvel;
class KDTabDati;
class KorCartella;
class ListaInfo;

// What the document objects of both script engines do, without an engine:
// tables, cells, file information, messages and the app's settings text. It
// holds one use of the document; a closed or freed document answers as none.
class ScriptDocumentoCore
{
public:
    ScriptDocumentoCore(KorCartella *cartella, const QString &scriptId);
    ~ScriptDocumentoCore();

    ScriptDocumentoCore(const ScriptDocumentoCore &) = delete;
    ScriptDocumentoCore &operator=(const ScriptDocumentoCore &) = delete;

    KorCartella *GetCartella() const;
    QString GetScriptId() const { return m_scriptId; }
    void SetScriptId(const QString &id) { m_scriptId = id; }
    QSharedPointer<FileProviderKorvel> GetFileProvider() const { return m_provider; }
    void SetFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
    {
        m_provider = provider;
    }
    // The document changed: the file information is read again.
    void InvalidaInfo() { m_infoValida = false; }

    QString Locale() const;
    QStringList NomiTabelle() const;
    QVariantMap Arrotondamento() const;
    void AggiungiMessaggio(const QString &msg, const QString &idMsg) const;
    void CancellaMessaggi() const;
    // False when the document or the row is missing.
    bool Info(const QString &sezione, const QString &id, QString &valore);
    // The first table with that XML name, case-sensitive; null for none.
    KDTabDati *TrovaTabella(const QString &nome) const;
    // A cell of a table's main list, with the Mime case when asked.
    bool Valore(
        const QString &tabella, int riga, const QString &colonna, bool mime, QString &testo) const;
    QString LeggiImpostazioni() const;
    // Marks the document modified when the text changes.
    void SalvaImpostazioni(const QString &impostazioni) const;

private:
    QPointer<KorCartella> m_cartella;
    // The document whose use this object holds, to give it back.
    KorCartella *m_uso = nullptr;
    QString m_scriptId;
    QSharedPointer<ListaInfo> m_info;
    bool m_infoValida = false;
    QSharedPointer<FileProviderKorvel> m_provider;
};
