#pragma once

#include "base/table/tipocolonna.h"

#include <QHash>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

// What a catalogue entry becomes as a column of a document in English.
struct ColonnaAttesa
{
    int id;
    const char *nome;
    const char *intestazione;
    const char *descrizione;
    int tipo;
    int larghezza;
    int allineamento;
    bool visibile;
    bool sistemaProtetto;
    bool wordWrap;
};

inline void VerificaColonna(const TipoColonna &colonna, const ColonnaAttesa &atteso)
{
    SCOPED_TRACE(atteso.id);
    const QString nome = QString::fromUtf8(atteso.nome);
    EXPECT_TRUE(colonna.IsValid());
    EXPECT_EQ(colonna.GetNrCampoDati(), atteso.id);
    EXPECT_EQ(colonna.GetNomeCampo(), nome);
    EXPECT_EQ(colonna.GetNomeCampoXML(), nome);
    EXPECT_EQ(colonna.GetIntestazione1(), QString::fromUtf8(atteso.intestazione));
    EXPECT_EQ(colonna.GetDescrizione(), QString::fromUtf8(atteso.descrizione));
    EXPECT_EQ(colonna.GetTipoCampo(), atteso.tipo);
    EXPECT_EQ(colonna.GetLarghezza(), atteso.larghezza);
    EXPECT_EQ(colonna.GetAllineamento(), atteso.allineamento);
    EXPECT_EQ(colonna.IsVisible(), atteso.visibile);
    EXPECT_TRUE(colonna.IsDiSistema());
    EXPECT_EQ(colonna.IsDiSistemaProtetto(), atteso.sistemaProtetto);
    EXPECT_FALSE(colonna.IsUserProtetto());
    EXPECT_EQ(colonna.IsWordWrap(), atteso.wordWrap);
}

// Translates from a fixed map keyed by "context|source"; other texts stay untranslated.
class CatalogueTranslator : public QTranslator
{
public:
    explicit CatalogueTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value(QString::fromLatin1(context) + QLatin1Char('|')
                             + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_texts;
};
