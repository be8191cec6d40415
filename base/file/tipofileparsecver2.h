#pragma once

#include "base/document/tipofileapp.h"
#include "base/services/tipofile.h"
#include "system/contcampo.h"

#include <QByteArray>
#include <QString>

class KorCartella;
class KorCartMgr;
class QIODevice;

// Reader of the oldest document files (generation 2.02). They have no file
// header: a record is a 6-byte header of three signed 16-bit little-endian
// fields (type, level, payload length in bytes) followed by the payload in
// the byte form of the current record layer. Records 900 and 901 switch the
// byte scrambling on and off and never reach the caller. Only reads.
//
// LeggiCartella reads the whole file into a temporary document of the old
// structure, asks for the parameters of a new document and converts the old
// tables into it.
class TipoFileParsecVer2 : public TipoFile
{
public:
    static constexpr int kLunghezzaRecord = 6;
    static constexpr int kRecordInizio = 1114;
    static constexpr int kRecordCartella = 1113;
    static constexpr int kRecordContenuto = 1115;
    static constexpr int kRecordStampa = 1111;
    static constexpr int kRecordTabella = 1108;
    static constexpr int kRecordDati = 1107;
    static constexpr int kRecordRigaList = 1102;
    static constexpr int kRecordRiga = 1103;
    static constexpr int kRecordListaViste = 1106;
    static constexpr int kRecordVista = 1104;
    static constexpr int kRecordColonna = 1105;
    static constexpr int kRecordDefCampo = 1110;
    static constexpr int kRecordFine = 9999;

    // How a read ended. Interrotto: the file is a 2.02 file but the user
    // refused the password or cancelled the dialog, or no application takes
    // its type (the message is given): the open ends there.
    enum class Esito { Letto, NonValido, Interrotto };

    explicit TipoFileParsecVer2(const QString &nomeFile = QString());
    ~TipoFileParsecVer2() override;

    // Resets the state, then opens the file by name; writing is refused.
    bool ApriFile(bool scrittura) override;
    bool ChiudiFile() override;
    // Takes over the device error, then clears the current record.
    void Reset() override;

    // Reads from a device the caller owns and has opened (not owned; may be null).
    void SetDevice(QIODevice *device);
    QIODevice *GetDevice() const { return m_device; }
    int GetCodiceErrore() const { return m_codiceErrore; }
    QString GetTestoErrore() const { return m_testoErrore; }

    // The next record (900/901 handled) into the current record.
    Q_REQUIRED_RESULT bool LeggiRecord();
    // First record 1114 at level 0, then a type-1 record at level 0 whose
    // keys 1 and 2 give the file type, mapped to the current codes.
    Q_REQUIRED_RESULT bool LeggiIntestazione(TipoFileApp &tipo);
    // The current code of a 2.02 file-type code (version 100).
    static TipoFileApp MappaTipoFile(const TipoFileApp &vecchio);

    int GetTipoRecord() const { return m_tipoCorrente; }
    int GetLivello() const { return m_livelloCorrente; }
    int GetLunghezza() const { return m_lunghezzaCorrente; }
    const ContCampo &GetCampi() const { return m_campiCorrenti; }
    bool IsScramblingByte() const { return m_scramblingByte; }
    qint64 GetPosizione() const;
    qint64 GetDimensione() const;

    // The whole conversion of the named file; null when it is not a readable
    // 2.02 file or the user stopped it. The new document is not registered.
    static KorCartella *
    LeggiCartella(const QString &nomeFile, KorCartMgr *mgr = nullptr, Esito *esito = nullptr);
    // The same from an open device; the document takes the given file name.
    static KorCartella *LeggiCartella(QIODevice *device,
                                      const QString &nomeFile,
                                      KorCartMgr *mgr = nullptr,
                                      Esito *esito = nullptr);

private:
    bool Fallisci();
    void SvuotaCorrente();

    QIODevice *m_device = nullptr;
    int m_codiceErrore = 0;
    QString m_testoErrore;
    qint16 m_tipoCorrente = 0;
    qint16 m_livelloCorrente = 0;
    qint16 m_lunghezzaCorrente = 0;
    ContCampo m_campiCorrenti;
    bool m_scramblingByte = false;
};
