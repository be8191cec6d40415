#pragma once

#include "base/services/idialoghi.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

// The .ts files of the translation-file application: the answers of its file
// choosers and questions, and the files read by Qt's own tools.
namespace qttstest {

// The file choosers, the questions and the language boxes answer as set
// (unset: as the null answerer would); everything else as the null answerer.
class Risposte : public DialoghiNulli
{
public:
    QString getOpenFileName(const QString &, const QString &, const QString &) override
    {
        return apri;
    }
    QString getSaveFileName(const QString &, const QString &percorso, const QString &) override
    {
        proposto = percorso;
        return salva;
    }
    QMessageBox::StandardButton question(const QString &testo,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        domande << testo;
        return risposta;
    }
    void critical(const QString &testo) override { critiche << testo; }
    // A new language.
    bool getText(const QString &, QString &testo) override
    {
        testo = nuovaLingua;
        return !nuovaLingua.isEmpty();
    }
    // The language to export, from those offered.
    bool getItem(const QString &, QString &testo, const QStringList &voci, bool) override
    {
        offerte = voci;
        testo = scelta;
        return !scelta.isEmpty();
    }

    QString apri;
    QString salva;
    QString proposto;
    QString nuovaLingua;
    QString scelta;
    QStringList offerte;
    QMessageBox::StandardButton risposta = QMessageBox::Cancel;
    QStringList domande;
    QStringList critiche;
};

// The .ts file as lconvert writes it in PO form; false when lconvert did not
// finish (a test failure, as a failing run is).
inline bool ComePo(const QString &ts, QString &po)
{
    QProcess lconvert;
    lconvert.start(QStringLiteral("lconvert"),
                   {QStringLiteral("-i"), ts, QStringLiteral("-of"), QStringLiteral("po")});
    if (!lconvert.waitForFinished(60000)) {
        ADD_FAILURE() << "lconvert did not finish";
        return false;
    }
    EXPECT_EQ(lconvert.exitCode(), 0) << lconvert.readAllStandardError().constData();
    po = QString::fromUtf8(lconvert.readAllStandardOutput());
    return true;
}

// The .ts file compiled by lrelease into qm and loaded; false (a test
// failure) when either fails.
inline bool Rilascia(const QString &ts, const QString &qm, QTranslator &traduttore)
{
    QProcess lrelease;
    lrelease.start(QStringLiteral("lrelease"), {ts, QStringLiteral("-qm"), qm});
    if (!lrelease.waitForFinished(60000)) {
        ADD_FAILURE() << "lrelease did not finish";
        return false;
    }
    if (lrelease.exitCode() != 0) {
        ADD_FAILURE() << "lrelease: " << lrelease.readAllStandardError().constData();
        return false;
    }
    if (!traduttore.load(qm)) {
        ADD_FAILURE() << "cannot load " << qm.toStdString();
        return false;
    }
    return true;
}

} // namespace qttstest
