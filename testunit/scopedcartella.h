#pragma once

#include <QString>

class KorCartella;
class ParametriNuovaCartella;

// Holds one use of one test document and gives it back when it goes, also
// when a failed check or an exception leaves the test function.
class ScopedCartella
{
public:
    ScopedCartella() = default;
    ~ScopedCartella();
    ScopedCartella(const ScopedCartella &) = delete;
    ScopedCartella &operator=(const ScopedCartella &) = delete;

    // The document of the file, or null; a held document is released first.
    KorCartella *Open(const QString &fileName, const QString &password, bool avvisoSolaLettura);
    KorCartella *Open(const QString &fileName,
                      const QString &password,
                      bool avvisoSolaLettura,
                      bool interattivo,
                      bool consentiSistema,
                      bool aggiornaListaFile,
                      bool controllaPassword);
    // A new document of the record's kind, made without its dialog.
    KorCartella *OpenNew(const ParametriNuovaCartella &parametri);
    void Close();
    bool IsOpen() const { return m_cartella != nullptr; }
    KorCartella *Cartella() const { return m_cartella; }

private:
    KorCartella *m_cartella = nullptr;
};
