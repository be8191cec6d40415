#!/usr/bin/env python3
"""Writes the tar archives of the tar reader's self-test into this folder.

Entry, folder and archive names carry Latin-1 accented letters. The entry
names are stored in code page 850 (GNU format), the encoding the tar reader
decodes them with; the files on disk get the names the file system's
encoding gives them (run under a UTF-8 locale). Run once; the archives are
committed.
"""
import io
import os
import tarfile

QUI = os.path.dirname(os.path.abspath(__file__))


def aggiungi(archivio, nome, dati):
    info = tarfile.TarInfo(nome)
    info.size = len(dati)
    info.mtime = 1496217600  # fixed, so the archives do not change between runs
    info.mode = 0o644
    archivio.addfile(info, io.BytesIO(dati))


def cartella(archivio, nome):
    info = tarfile.TarInfo(nome)
    info.type = tarfile.DIRTYPE
    info.mtime = 1496217600
    info.mode = 0o755
    archivio.addfile(info)


def scrivi(percorso, voci, modo="w", cartelle=()):
    percorso = os.path.join(QUI, percorso)
    os.makedirs(os.path.dirname(percorso), exist_ok=True)
    if modo == "w:gz":
        # No file name or time in the gzip header: the same bytes on every run.
        import gzip
        grezzo = io.BytesIO()
        with tarfile.open(fileobj=grezzo, mode="w", format=tarfile.GNU_FORMAT,
                          encoding="cp850") as archivio:
            for nome in cartelle:
                cartella(archivio, nome)
            for nome, dati in voci:
                aggiungi(archivio, nome, dati)
        with open(percorso, "wb") as uscita:
            with gzip.GzipFile(filename="", mode="wb", fileobj=uscita, mtime=0) as gz:
                gz.write(grezzo.getvalue())
        return
    with tarfile.open(percorso, mode=modo, format=tarfile.GNU_FORMAT,
                      encoding="cp850") as archivio:
        for nome in cartelle:
            cartella(archivio, nome)
        for nome, dati in voci:
            aggiungi(archivio, nome, dati)


ESEMPIO = [("Esempio.txt", b"Ma che bella l'estate!")]
TRE = [
    ("Esempio.txt", b"Ma che bella l'estate!"),
    ("Esempio-\u00e8\u00fc\u00e9.txt",
     "Questo esempio contiene caratteri accentati \u00e8\u00fc\u00e9.".encode("latin-1")),
    ("Un'altro esempio.txt", b"Un altro esempio."),
    ("Folder/Esempio in cartella.txt", b"Questo esempio si trova in una cartella."),
]

scrivi("TarFile1.tar", ESEMPIO)
scrivi("TarFile2-l'\u00e8\u00fc\u00e9.tar", TRE, cartelle=["Folder/"])
scrivi("Folder-l'\u00e9\u00f6\u00fc\u00e8/TarFile2-l'\u00e8\u00fc\u00e9.tar", TRE,
       cartelle=["Folder/"])
scrivi("Folder \u00fc\u00f6\u00e4/TarFile \u00fc\u00f6\u00e4.tar", ESEMPIO)
scrivi("TarFile3.tar", TRE, cartelle=["Folder/"])
scrivi("TgzFile1.tgz",
       [("file%02d.txt" % i, ("Voce %d\n" % i).encode("ascii")) for i in range(1, 11)],
       modo="w:gz")


def tiff_1x1():
    """A one-pixel white grey-scale TIFF, little-endian, uncompressed."""
    import struct
    voci = [(256, 3, 1, 1), (257, 3, 1, 1), (258, 3, 1, 8), (259, 3, 1, 1),
            (262, 3, 1, 1), (273, 4, 1, 0), (277, 3, 1, 1), (278, 3, 1, 1),
            (279, 4, 1, 1)]
    inizio_dati = 8 + 2 + 12 * len(voci) + 4
    ifd = struct.pack("<H", len(voci))
    for etichetta, tipo, conta, valore in voci:
        if etichetta == 273:
            valore = inizio_dati
        if tipo == 3:
            ifd += struct.pack("<HHIHH", etichetta, tipo, conta, valore, 0)
        else:
            ifd += struct.pack("<HHII", etichetta, tipo, conta, valore)
    ifd += struct.pack("<I", 0)
    return b"II*\x00" + struct.pack("<I", 8) + ifd + b"\xff"


estratto = b"""<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.04">
  <BkToCstmrStmt>
    <GrpHdr><MsgId>STMT-20170531</MsgId><CreDtTm>2017-05-31T18:00:00</CreDtTm></GrpHdr>
    <Stmt>
      <Id>20170531-1</Id>
      <Acct><Id><IBAN>CH9300762011623852957</IBAN></Id><Ccy>CHF</Ccy></Acct>
      <Ntry>
        <Amt Ccy="CHF">150.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>
        <BookgDt><Dt>2017-05-31</Dt></BookgDt>
      </Ntry>
    </Stmt>
  </BkToCstmrStmt>
</Document>
"""
immagine = tiff_1x1()
scrivi("TgzFile2.tar.gz",
       [("camt053_20170531/camt053_20170531.tiff", immagine),
        ("camt053_20170531/camt053_20170531.xml", estratto)],
       modo="w:gz", cartelle=["camt053_20170531/"])
with open(os.path.join(QUI, "InvalidArchive.txt"), "w", encoding="ascii") as f:
    f.write("This text file is not a tar archive.\n" * 20)
