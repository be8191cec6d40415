#include "base/file/defstrutdatiexport.h"

#include "base/file/valoriaccettati.h"
#include "base/services/tipofile.h"
#include "base/services/appcommonfileext.h"
#include "base/services/avvisiarrotondati.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"
#include "system/systemmsg.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Numbers of the fields relative to the base of the store.
enum : int {
    kNomeFile = 1001,
    kFormato = 1002,
    kUtf8 = 1003,
    kSoloSelezione = 1004,
    kColonneVisibili = 1005,
    kIntestazione = 1006,
    kNotifica = 1007,
    kDaAppunti = 1008,
    kApriDopo = 1009,
};

// The line without its quoted parts: \" and "" inside quotes are escaped
// quotes, everything else inside them is dropped.
QString SenzaVirgolette(const QString &riga)
{
    const QChar virgoletta(QLatin1Char('"'));
    QString fuori;
    bool dentro = false;
    for (int i = 0; i < riga.size(); ++i) {
        const QChar c = riga.at(i);
        if (!dentro) {
            if (c == virgoletta)
                dentro = true;
            else
                fuori += c;
            continue;
        }
        const bool seguitaDaVirgoletta = i + 1 < riga.size() && riga.at(i + 1) == virgoletta;
        if ((c == QLatin1Char('\\') || c == virgoletta) && seguitaDaVirgoletta)
            ++i;
        else if (c == virgoletta)
            dentro = false;
    }
    return fuori;
}

QString SoloCifre(const QString &testo)
{
    QString cifre;
    for (const QChar c : testo) {
        if (c.isDigit())
            cifre += c;
    }
    return cifre;
}

// Exactly n digits: more are cut, fewer give the empty text.
QString CifreEsatte(const QString &testo, int n)
{
    const QString cifre = SoloCifre(testo);
    return cifre.size() < n ? QString() : cifre.left(n);
}

// The leading run of a number: a minus only in front, at most one point.
QString InizioNumero(const QString &testo)
{
    QString numero;
    bool punto = false;
    for (int i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.isDigit()) {
            numero += c;
        } else if (c == QLatin1Char('-') && i == 0) {
            numero += c;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
            numero += c;
        } else {
            break;
        }
    }
    return numero;
}

QString SenzaControllo(const QString &testo)
{
    // Most texts hold no control character: they are shared as they are.
    bool controllo = false;
    for (const QChar c : testo) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.category() == QChar::Other_Control)) {
            controllo = true;
            break;
        }
    }
    if (!controllo)
        return testo;
    QString pulito;
    pulito.reserve(testo.size());
    for (const QChar c : testo) {
        if (c.category() != QChar::Other_Control)
            pulito += c;
    }
    return pulito;
}

QString ConvertiValore(const TipoColonna &colonna, int modo, const QString &testo)
{
    const TipoDefCampo &def = colonna.GetDefCampo();
    if (modo != 0 && modo != 1)
        return def.TestoInValore(testo);
    const QString pulito = SenzaControllo(testo);
    switch (def.tipo) {
    case TipoDefCampo::DATA:
        return CifreEsatte(pulito, 8);
    case TipoDefCampo::ORA:
        return CifreEsatte(modo == 1 ? CStringNumero::ConvTimeToSNum(pulito) : pulito, 9);
    case TipoDefCampo::VEROFALSO:
        return pulito.isEmpty() ? QString() : QStringLiteral("1");
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        return InizioNumero(pulito);
    default:
        return pulito;
    }
}

} // namespace

void DefStrutDatiExport::Inizializza()
{
    ParametriDlgCC::Inizializza();
    *this = DefStrutDatiExport();
}

void DefStrutDatiExport::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    ParametriDlgCC::LeggiParametriComando(argomenti);
    nomeFile = argomenti.value(QStringLiteral("cmd_p1"));
    LeggiFlagOpzione(argomenti.value(QStringLiteral("cmd_op")), QLatin1Char('A'), notificaApplicazione);
}

void DefStrutDatiExport::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    nomeFile = campi.GetValore(base + kNomeFile);
    formato = campi.GetInt(base + kFormato);
    utf8 = campi.GetInt(base + kUtf8) != 0;
    soloSelezione = campi.GetInt(base + kSoloSelezione) != 0;
    soloColonneVisibili = campi.GetInt(base + kColonneVisibili) != 0;
    conIntestazione = campi.GetInt(base + kIntestazione) != 0;
    notificaApplicazione = campi.GetInt(base + kNotifica) != 0;
    daAppunti = campi.GetInt(base + kDaAppunti) != 0;
    apriDopoEsportazione = campi.GetInt(base + kApriDopo) != 0;
}

void DefStrutDatiExport::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    campi.SetValore(base + kNomeFile, nomeFile);
    campi.SetInt(base + kFormato, formato);
    campi.SetBool(base + kUtf8, utf8);
    campi.SetBool(base + kSoloSelezione, soloSelezione);
    campi.SetBool(base + kColonneVisibili, soloColonneVisibili);
    campi.SetBool(base + kIntestazione, conIntestazione);
    campi.SetBool(base + kNotifica, notificaApplicazione);
    campi.SetBool(base + kDaAppunti, daAppunti);
    campi.SetBool(base + kApriDopo, apriDopoEsportazione);
}

int FiltroFileTesto(int formato)
{
    switch (formato) {
    case DefStrutDatiExport::FORMATO_TESTO:
        return AppCommonFileExt::TESTO;
    case DefStrutDatiExport::FORMATO_ASCII:
        return AppCommonFileExt::ASCII;
    case DefStrutDatiExport::FORMATO_CSV:
        return AppCommonFileExt::CSV;
    default:
        return AppCommonFileExt::TUTTI;
    }
}

QChar SeparatoreTesto(int formato)
{
    switch (formato) {
    case DefStrutDatiExport::FORMATO_ASCII:
        return QLatin1Char(',');
    case DefStrutDatiExport::FORMATO_CSV: {
        const QChar lista = ImpostazioniInternazionali::Shared()
                                ? ImpostazioniInternazionali::GetListSeparator()
                                : QChar();
        return lista.isNull() ? QLatin1Char(';') : lista;
    }
    default:
        return QLatin1Char('\t');
    }
}

QChar IndovinaSeparatore(const QString &testo)
{
    QList<QChar> candidati{QLatin1Char('\t')};
    if (ImpostazioniInternazionali::Shared())
        candidati.append(ImpostazioniInternazionali::GetListSeparator());
    candidati << QLatin1Char(';') << QLatin1Char(',');

    // Only the first ten lines are looked at: the text is cut after the
    // tenth line break instead of copied whole.
    int fine = testo.size();
    for (int i = 0, interruzioni = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        if (i + 1 < testo.size()) {
            const QChar dopo = testo.at(i + 1);
            if ((dopo == QLatin1Char('\r') || dopo == QLatin1Char('\n')) && dopo != c)
                ++i;
        }
        if (++interruzioni == 10) {
            fine = i + 1;
            break;
        }
    }
    QVector<bool> trovato(candidati.size(), false);
    for (const QString &riga :
         ListaContCampo::DividiRighe(testo.left(fine) + QLatin1Char('\n'), 10)) {
        const QString fuori = SenzaVirgolette(riga);
        for (int i = 0; i < candidati.size(); ++i) {
            if (!candidati.at(i).isNull() && fuori.contains(candidati.at(i)))
                trovato[i] = true;
        }
    }
    for (int i = 0; i < candidati.size(); ++i) {
        if (trovato.at(i))
            return candidati.at(i);
    }
    return QChar();
}

bool LeggiTestoDelimitato(DefStrutDatiExport &struttura, ListaContCampo &record)
{
    QString testo;
    if (struttura.daAppunti) {
        if (const QClipboard *appunti = QGuiApplication::clipboard())
            testo = appunti->text();
    } else {
        if (struttura.nomeFile.isEmpty())
            return false;
        if (!QFileInfo::exists(struttura.nomeFile)) {
            if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
                msgMgr->AggiungiMsgTestoExtra(SystemMsg(SystemMsg::ERR_FILENONTROVATO),
                                              struttura.nomeFile);
            return false;
        }
        // Only regular files are read: a pipe would wait for a writer for
        // ever, a device would never end.
        if (!QFileInfo(struttura.nomeFile).isFile()) {
            if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
                AppMsg errore(AppMsg::ERR_FILENONAPRE);
                errore.Arg(QStringLiteral("not a regular file"));
                msgMgr->AggiungiMsgTestoExtra(errore, struttura.nomeFile);
            }
            return false;
        }
        if (!TipoFile::LeggiFileTesto(struttura.nomeFile, testo, struttura.utf8))
            return false;
    }
    if (struttura.separatore.isNull())
        struttura.separatore = IndovinaSeparatore(testo);
    record.ImportaTestoDelimitato(testo, struttura.separatore, true);
    return true;
}

void LeggiIntestazione(const KDTabDati *tabella, ListaContCampo &record, ContCampo &mappa)
{
    mappa.Svuota();
    if (record.IsEmpty())
        return;
    const ContCampo intestazione = record.At(0);
    record.Rimuovi(0);
    for (int i = 1; i <= intestazione.GetUltimaColonna(); ++i) {
        const QString nome = intestazione.GetValore(i);
        if (!tabella) {
            mappa.SetInt(i, i);
            continue;
        }
        const int ncd = tabella->TrovaNcdDaNomeXml(nome);
        if (ncd > 0) {
            mappa.SetInt(i, ncd);
        } else if (nome != QLatin1String("$$$")) {
            if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
                msgMgr->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_CAMPONONTROVATO), nome);
        }
    }
}

void RecordInRighe(const ListaContCampo &record, const ContCampo &mappa, RigaList &righe)
{
    // The mapped columns and their fields, read from the map once.
    std::vector<std::pair<int, int>> colonne;
    for (int i = 1; i <= mappa.GetUltimaColonna(); ++i) {
        const int ncd = mappa.GetInt(i);
        if (ncd > 0)
            colonne.emplace_back(i, ncd);
    }
    const int mappate = int(colonne.size());
    for (int r = 0; r < record.Count(); ++r) {
        const ContCampo &voci = record.At(r);
        TipoRiga riga;
        // Room for every mapped column up front, not grown one value at a time.
        riga.campiDati.Riserva(std::min(mappate, voci.Count()));
        for (const auto &colonna : colonne) {
            const QString testo = voci.GetValoreRef(colonna.first).trimmed();
            if (!testo.isEmpty())
                riga.CampoDatiSetString(colonna.second, testo);
        }
        righe.AppendRiga(riga, true);
    }
}

namespace {

// A number read with more decimals than its column keeps, stored rounded.
struct Arrotondato
{
    int riga; // of the rows read, from 0
    int ncd;
    QString letto;
    QString valore;
};

// Notes the value when the column keeps fewer decimals than it was read with.
void NotaArrotondato(const TipoColonna &colonna,
                     int modo,
                     const QString &letto,
                     const QString &valore,
                     int riga,
                     std::vector<Arrotondato> *arrotondati)
{
    if (!arrotondati || valore.isEmpty() || !colonna.GetDefCampo().IsNumerico())
        return;
    const QString numero = ConvertiValore(colonna, modo, letto);
    if (numero.isEmpty())
        return;
    const CDecimal scritto(numero);
    const CDecimal tenuto(valore);
    if (scritto != tenuto && scritto.Arrotonda(colonna.GetDefCampo().arrotondamento) == tenuto)
        arrotondati->push_back({riga, colonna.GetNrCampoDati(), letto, valore});
}

void ConvertiValoriRigaMemo(KDTabDati *tabella,
                            int modo,
                            TipoRiga &riga,
                            ValoriAccettati *accettati,
                            int numeroRiga = -1,
                            std::vector<Arrotondato> *arrotondati = nullptr)
{
    const ContCampo letti = riga.campiDati;
    riga.campiDati.Svuota();
    if (!tabella)
        return;
    // At most one value per value read: no growing one by one.
    riga.campiDati.Riserva(letti.Count());
    const Vista &campi = tabella->GetListaViste().GetCampi();
    for (const ContCampo::Voce &voce : letti.Voci()) {
        const int pos = campi.GetPosByNcd(voce.colonna);
        if (pos < 0)
            continue;
        const TipoColonna &colonna = campi.GetColonne().at(pos);
        if (!colonna.IsValid() || colonna.IsDiSistemaProtetto())
            continue;
        const QString letto = voce.testo.trimmed();
        if (accettati) {
            if (const QString *noto = accettati->Trova(pos, letto)) {
                if (!noto->isEmpty()) {
                    riga.campiDati.SetValore(voce.colonna, *noto);
                    NotaArrotondato(colonna, modo, letto, *noto, numeroRiga, arrotondati);
                }
                continue;
            }
        }
        QString valore = ConvertiValore(colonna, modo, letto);
        if (valore.isEmpty()) {
            if (accettati)
                accettati->Aggiungi(pos, letto, valore);
            continue;
        }
        const PosizioneCella posizione(tabella->GetId(),
                                       RigaList::IdListaBase,
                                       tabella->GetNumeroRighe(),
                                       voce.colonna,
                                       PosizioneCella::OP_SCRITTURA);
        if (!tabella->VerificaValore(posizione, valore))
            continue;
        if (accettati)
            accettati->Aggiungi(pos, letto, valore);
        if (!valore.isEmpty()) {
            riga.campiDati.SetValore(voce.colonna, valore);
            NotaArrotondato(colonna, modo, letto, valore, numeroRiga, arrotondati);
        }
    }
}

// One message per rounded value, up to the limit of every import, then how many more.
void AvvisaArrotondati(KDTabDati *tabella, const std::vector<Arrotondato> &arrotondati)
{
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (!msgMgr || arrotondati.empty())
        return;
    const Vista &campi = tabella->GetListaViste().GetCampi();
    AvvisiArrotondati avvisi(
        [msgMgr, tabella](const QString &testo) { msgMgr->AggiungiMsgTestoCartella(testo, tabella); });
    for (const Arrotondato &a : arrotondati) {
        avvisi.Aggiungi([&] {
            const TipoColonna &colonna = campi.GetColonne().at(campi.GetPosByNcd(a.ncd));
            return QCoreApplication::translate("DefStrutDatiExport",
                                               "Row %1, column %2: %3 has more decimals than the "
                                               "column keeps (%4) and is stored as %5")
                .arg(a.riga + 1)
                .arg(colonna.GetNomeCampoXML(), a.letto)
                .arg(colonna.GetDefCampo().arrotondamento.GetDecimals())
                .arg(a.valore);
        });
    }
}

} // namespace

void ConvertiValoriRiga(KDTabDati *tabella, int modo, TipoRiga &riga)
{
    ConvertiValoriRigaMemo(tabella, modo, riga, nullptr);
}

void ConvertiValoriRighe(KDTabDati *tabella, int modo, RigaList &righe)
{
    // The table's rows stay as they are during the pass: its checks answer
    // alike for every row.
    ValoriAccettati accettati;
    // No number is rounded on the way in without a word.
    std::vector<Arrotondato> arrotondati;
    for (int i = 0; i < righe.Count(); ++i)
        ConvertiValoriRigaMemo(tabella, modo, righe.At(i), &accettati, i, &arrotondati);
    if (tabella)
        AvvisaArrotondati(tabella, arrotondati);
}
