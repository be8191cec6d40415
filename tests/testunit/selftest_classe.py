#!/usr/bin/env python3
"""Runs one self-test class through the program and compares it with the
stored reference cut down to that class.

usage: selftest_classe.py KORVEL CLASS DATA_FOLDER OUT_FOLDER REFERENCE_SUMMARY
Exit code: the program's (0 when every function passed and nothing differs).
With KORVEL_SELFTEST_WEB set the run has a user data folder of its own and the
web server a free loopback port.
"""
import os
import shutil
import subprocess
import sys


def main():
    korvel, classe, dati, uscita, riferimento = sys.argv[1:6]
    shutil.rmtree(uscita, ignore_errors=True)
    cartella_rif = os.path.join(uscita, "reference")
    os.makedirs(cartella_rif)
    with open(riferimento, encoding="utf-8") as f:
        righe = [r for r in f.read().splitlines() if r.split("/")[1:2] == [classe]]
    if not righe:
        print("no reference lines for %s in %s" % (classe, riferimento))
        return 1
    with open(os.path.join(cartella_rif, "test_summary.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")
    risultato = os.path.join(uscita, "run")
    comando = [korvel, "-selftest=" + classe, "-selftest_data=" + dati,
               "-selftest_out=" + risultato, "-selftest_ref=" + cartella_rif]
    ambiente = dict(os.environ)
    # Documents below the temporary folder open untitled and cannot be found
    # by name (a checkout under /tmp): the run gets a temporary folder of its own.
    ambiente["TMPDIR"] = os.path.join(uscita, "tmp")
    os.makedirs(ambiente["TMPDIR"])
    if ambiente.get("KORVEL_SELFTEST_WEB"):
        ambiente["XDG_DATA_HOME"] = os.path.join(uscita, "dati-utente")
        comando.append("-selftest_httpport=0")
    p = subprocess.run(comando, capture_output=True, text=True, timeout=600, env=ambiente)
    sys.stdout.write(p.stdout)
    sys.stdout.write(p.stderr)
    for nome in ("test_summary.txt", "test_differences.txt"):
        percorso = os.path.join(risultato, nome)
        if p.returncode != 0 and os.path.exists(percorso):
            with open(percorso, encoding="utf-8") as f:
                sys.stdout.write("--- %s\n%s" % (nome, f.read()))
    return p.returncode


if __name__ == "__main__":
    sys.exit(main())
