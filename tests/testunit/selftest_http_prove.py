#!/usr/bin/env python3
"""The web API self-test through the program, against broken inputs.

usage: selftest_http_prove.py KORVEL FIXTUREGEN DESCRIPTIONS_FOLDER DATA_INC WORK_FOLDER

Each case runs the real programs in child processes:
- a description with an unknown column stops the generator with its file and line,
  and no document is written;
- a description with one transaction moved by 0.01 fails the model's check by name;
- the self-test over the documents of that description names the rows that moved and
  exits 1;
- a reply that stalls fails its function after the request's limit, naming
  the URL, and the run goes on;
- a missing test document stops the run in initTestCase with its path;
- a port another program listens on stops the run with the listener's error
  in initTestCase, so no function passes.
"""
import json
import os
import shutil
import socket
import subprocess
import sys

ERRORI = []


def controlla(condizione, testo):
    if not condizione:
        ERRORI.append(testo)
        print("FAILED: " + testo)
    else:
        print("ok: " + testo)


def esegui(comando, **kw):
    ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # Documents below the temporary folder open untitled and cannot be found
    # by name: the programs get a temporary folder of their own.
    if TEMPORANEA:
        ambiente["TMPDIR"] = TEMPORANEA
    ambiente.update(kw.pop("env", {}))
    return subprocess.run(comando, capture_output=True, text=True, timeout=280, env=ambiente, **kw)


def selftest(korvel, dati, uscita, porta="0"):
    shutil.rmtree(uscita, ignore_errors=True)
    p = esegui([korvel, "-selftest=TestHttpController", "-selftest_data=" + dati,
                "-selftest_out=" + uscita, "-selftest_httpport=" + porta],
               env={"XDG_DATA_HOME": os.path.join(uscita + "-utente")})
    testo = ""
    classe = os.path.join(uscita, "UNITTEST", "TestHttpController", "TestHttpController.txt")
    if os.path.exists(classe):
        with open(classe, encoding="utf-8") as f:
            testo = f.read()
    return p, testo


TEMPORANEA = ""


def main():
    korvel, generatore, descriptions, inc, lavoro = sys.argv[1:6]
    shutil.rmtree(lavoro, ignore_errors=True)
    os.makedirs(lavoro)
    global TEMPORANEA
    TEMPORANEA = os.path.join(lavoro, "tmp")
    os.makedirs(TEMPORANEA)

    # An unknown column: file and line, nothing written.
    with open(os.path.join(descriptions, "test_conta_2013.json"), encoding="utf-8") as f:
        righe = f.read().splitlines()
    riga = next(i for i, r in enumerate(righe) if '"Transactions"' in r) + 2
    righe[riga - 1] = righe[riga - 1].replace('"Amount"', '"Amountt"')
    rotta = os.path.join(lavoro, "rotta.json")
    with open(rotta, "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")
    uscita = os.path.join(lavoro, "rotta")
    p = esegui([generatore, uscita, rotta])
    controlla(p.returncode == 1, "the generator fails on an unknown column (exit %d)" % p.returncode)
    controlla("%s:%d: unknown column 'Amountt' of table 'Transactions'" % (rotta, riga) in p.stderr,
              "the generator names the description's file and line: " + p.stderr.strip()[-200:])
    scritti = [n for _, _, nomi in os.walk(uscita) for n in nomi if n.endswith(".ac2")]
    controlla(not scritti, "no document is written: %s" % scritti)

    # One transaction moved by 0.01.
    spostata = os.path.join(lavoro, "descriptions")
    shutil.copytree(descriptions, spostata)
    percorso = os.path.join(spostata, "test_httpcontroller.json")
    with open(percorso, encoding="utf-8") as f:
        testo = f.read()
    vecchia = '["20140410", "", "Incasso aprile", "1000", "3200", "60000.00"'
    controlla(vecchia in testo, "the description holds the April receipt of 1000")
    with open(percorso, "w", encoding="utf-8") as f:
        f.write(testo.replace(vecchia, vecchia.replace("60000.00", "60000.01")))
    modello = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "testunit", "fixtures", "httpmodel.py")
    p = esegui([sys.executable, modello, "--check", spostata, inc])
    controlla(p.returncode == 1, "the model's check fails on the moved transaction")
    controlla("constraint failed: balances /balance/1000/debit" in p.stdout,
              "the model names the figure: " + p.stdout.strip()[:200])

    documenti = os.path.join(lavoro, "documenti")
    p = esegui([generatore, documenti] + [os.path.join(spostata, n) for n in sorted(os.listdir(spostata))])
    controlla(p.returncode == 0, "the moved documents are written")
    p, classe = selftest(korvel, documenti, os.path.join(lavoro, "run-spostata"))
    controlla(p.returncode == 1, "the self-test exits 1 on the moved documents (%d)" % p.returncode)
    controlla("testHandlerDocBalances\tmessage/1b" in classe and '"1389003.26"' in classe,
              "the self-test names the moved row 1b of the balances with the new debit")
    controlla("testHandlerDocAccountDescription\t\t!Failed" not in classe,
              "rows that did not move still pass")

    # A reply that stalls: the endless filter given 30 s by the server's
    # settings; the request's limit ends it after 10 s, naming the URL.
    utente = os.path.join(lavoro, "run-lenta-utente")
    shutil.copytree(os.path.join(lavoro, "run-spostata-utente"), utente)
    impostazioni = [os.path.join(d, "httpconfig.ini") for d, _, nomi in os.walk(utente)
                    if "httpconfig.ini" in nomi]
    controlla(len(impostazioni) == 1, "the run wrote its server settings: %s" % impostazioni)
    with open(impostazioni[0], encoding="utf-8") as f:
        testo = f.read()
    with open(impostazioni[0], "w", encoding="utf-8") as f:
        f.write(testo.replace("[General]\n", "[General]\nfilterTimeout=30000\n", 1))
    p, classe = selftest(korvel, documenti, os.path.join(lavoro, "run-lenta"))
    controlla(p.returncode == 1, "a stalled reply fails the run")
    controlla("testHandlerInvalidUrl\tmessage\tNo reply within 10000 ms: http://127.0.0.1:" in classe
              and "filter=while(true){}" in classe,
              "the stalled request fails its function naming the URL")
    controlla("testHandlerApiVersion\t\t!Failed" not in classe, "the functions after it still run")

    # A missing test document.
    vuota = os.path.join(lavoro, "vuota")
    os.makedirs(vuota)
    p, classe = selftest(korvel, vuota, os.path.join(lavoro, "run-vuota"))
    controlla(p.returncode == 1, "a missing test document fails the run")
    controlla("Cannot open the test document: " in classe and "test_httpcontroller.ac2" in classe,
              "initTestCase names the missing file")

    # A port another program listens on.
    altro = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    altro.bind(("127.0.0.1", 0))
    altro.listen(1)
    porta = str(altro.getsockname()[1])
    try:
        p, classe = selftest(korvel, os.path.join(lavoro, "documenti"),
                             os.path.join(lavoro, "run-porta"), porta)
    finally:
        altro.close()
    controlla(p.returncode == 1, "a taken port fails the run")
    controlla("The web server cannot listen at http://127.0.0.1:%s" % porta in classe,
              "initTestCase names the address and the listener's error")
    with open(os.path.join(lavoro, "run-porta", "test_summary.txt"), encoding="utf-8") as f:
        sommario = f.read()
    controlla("initTestCase\t\t!Failed" in sommario and "Passed" not in sommario,
              "the run stops there: no function passes without the server")

    if ERRORI:
        print("%d check(s) failed" % len(ERRORI))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
