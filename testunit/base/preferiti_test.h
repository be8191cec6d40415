#pragma once

#include "base/document/listapreferiti.h"

#include <QObject>
#include <QString>

class KorCartella;
class QDomNode;

// Self-test of the store of saved compositions of one command: reading it
// from a document and writing it back, names, descriptions, deleting,
// renaming, replacing values, loading from text and files of older versions.
// The functions run in order on one store, each on the state the earlier ones left.
class TestPreferiti : public QObject
{
    Q_OBJECT

private:
    KorCartella *korCartella = nullptr;
    ListaPreferiti listaPreferiti;

    void verificaElementi(const QDomNode &node, const QString &tagName, const QString &csValue);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void salvaInSyskey();
    void convertToContCampoList();
    void getDescrizionePreferiti();
    void getListaPreferitiContenuti();
    void getNomeDiSistema();
    void getNomeFavoritoInUso();
    void getNomeNuovoPreferito();
    void getNomeNuovoPreferitoConParametri();
    void getNomePredefinito();
    void getParametriDelPreferito();
    void eliminaPreferito();
    void esistePreferito();
    void rinominaElemento();
    void rinominaFavorito();
    void salvaFavorito();
    void fromString();
    void daKorvel6();
};
