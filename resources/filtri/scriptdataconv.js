// Data-conversion library of the apps: functions added to Korvel.Converter.
// Written for both script engines: plain ECMAScript 3 syntax only.

if (typeof Korvel === "undefined")
    this.Korvel = {};
if (!Korvel.Converter)
    Korvel.Converter = {};

(function (destinazione) {
    var Converter = {};

    function conDefault(valore, predefinito) {
        return valore === undefined || valore === null ? predefinito : valore;
    }

    function cifre(testo) {
        return /^[0-9]+$/.test(testo);
    }

    // A Date at local midnight, null for a day that does not exist.
    function giorno(anno, mese, data) {
        var d = new Date(anno, mese - 1, data);
        if (d.getFullYear() !== anno || d.getMonth() !== mese - 1 || d.getDate() !== data)
            return null;
        return d;
    }

    // The lines of a text, empty lines dropped.
    Converter.stringToLines = function (string) {
        var righe = String(string).match(/[^\r\n]+/g);
        return righe ? righe : [];
    };

    Converter.csvToArray = function (string, separator, textdelim) {
        var tabella = [];
        if (!string)
            return tabella;
        string = String(string);
        separator = conDefault(separator, ",");
        textdelim = conDefault(textdelim, "\"");
        var riga = [];
        var valore = "";
        var fineRiga = null;
        var delimitato = false;
        var dopoDelimitatore = false;
        var precedenteFineRiga = false;
        for (var i = 0; i < string.length; i++) {
            var c = string.charAt(i);
            if (delimitato) {
                if (c === "\\") {
                    if (++i < string.length)
                        valore += string.charAt(i);
                } else if (c === textdelim) {
                    delimitato = false;
                    dopoDelimitatore = true;
                } else {
                    valore += c;
                }
                precedenteFineRiga = false;
                continue;
            }
            var aCapo = c === "\r" || c === "\n";
            if (aCapo && fineRiga === null)
                fineRiga = c;
            // The other line-break character is ignored.
            if (aCapo && c !== fineRiga)
                continue;
            if (dopoDelimitatore) {
                dopoDelimitatore = false;
                if (c !== separator && c !== fineRiga && c !== textdelim)
                    continue;
            }
            if (c === fineRiga) {
                if (!precedenteFineRiga)
                    riga.push(valore);
                tabella.push(riga);
                riga = [];
                valore = "";
                precedenteFineRiga = true;
                continue;
            }
            precedenteFineRiga = false;
            if (c === separator) {
                riga.push(valore);
                valore = "";
            } else if (c === textdelim) {
                valore = "";
                delimitato = true;
            } else {
                valore += c;
            }
        }
        if (!precedenteFineRiga) {
            riga.push(valore);
            tabella.push(riga);
        }
        return tabella;
    };

    Converter.flvToArray = function (string, fieldLengths) {
        var righe = Converter.stringToLines(string);
        var tabella = [];
        for (var i = 0; i < righe.length; i++) {
            var riga = [];
            var posizione = 0;
            for (var j = 0; j < fieldLengths.length; j++) {
                riga.push(righe[i].substr(posizione, fieldLengths[j]));
                posizione += fieldLengths[j];
            }
            tabella.push(riga);
        }
        return tabella;
    };

    // Words with a digit stay as they are.
    Converter.stringToCamelCase = function (string) {
        return String(string).replace(/[^ '()*+,\-.;\n\r]+/g, function (parola) {
            if (/[0-9]/.test(parola))
                return parola;
            return parola.charAt(0).toUpperCase() + parola.substr(1).toLowerCase();
        });
    };

    Converter.stringToTitleCase = function (string) {
        if (!string || string.length === 0)
            throw new TypeError("stringToTitleCase: empty text");
        return string.charAt(0).toUpperCase() + string.substr(1).toLowerCase();
    };

    Converter.arrayToTsv = function (table, defaultChar) {
        defaultChar = conDefault(defaultChar, " ");
        var testo = "";
        for (var i = 0; i < table.length; i++) {
            var valori = [];
            for (var j = 0; j < table[i].length; j++)
                valori.push(String(table[i][j]).replace(/[\t\n\r]/g, defaultChar));
            testo += valori.join("\t") + "\n";
        }
        return testo;
    };

    // Values must be texts.
    Converter.arrayToCsv = function (table) {
        var testo = "";
        for (var i = 0; i < table.length; i++) {
            var valori = [];
            for (var j = 0; j < table[i].length; j++) {
                var valore = table[i][j];
                if (valore.indexOf(",") >= 0 || valore.indexOf("\n") >= 0
                    || valore.indexOf("\r") >= 0)
                    valore = "\"" + valore.replace(/"/g, "'") + "\"";
                valori.push(valore);
            }
            testo += valori.join(",") + "\n";
        }
        return testo;
    };

    // Unreadable combinations give the current date and time.
    Converter.stringToDate = function (value, format) {
        format = conDefault(format, "YYYY-MM-DD");
        var d = null;
        if (value) {
            value = String(value);
            if (format === "YYYY-MM-DD" && value.length === 10)
                d = new Date(Number(value.substr(0, 4)), Number(value.substr(5, 2)) - 1,
                             Number(value.substr(8, 2)));
            else if (format === "DD.MM.YYYY" && value.length === 10)
                d = new Date(Number(value.substr(6, 4)), Number(value.substr(3, 2)) - 1,
                             Number(value.substr(0, 2)));
            else if (format === "YYYYMMDD" && value.length === 8)
                d = new Date(Number(value.substr(0, 4)), Number(value.substr(4, 2)) - 1,
                             Number(value.substr(6, 2)));
        }
        return d ? d : new Date();
    };

    Converter.changeDateFormat = function (string, inputFormat, outputFormat) {
        inputFormat = conDefault(inputFormat, "YYYY-MM-DD");
        outputFormat = conDefault(outputFormat, "YYYYMMDD");
        string = String(conDefault(string, ""));
        if (string.length < inputFormat.length)
            return "";
        var anno = "";
        var mese = "";
        var data = "";
        if (inputFormat === "YYYYMMDD") {
            anno = string.substr(0, 4);
            mese = string.substr(4, 2);
            data = string.substr(6, 2);
        } else if (inputFormat === "YYYY-MM-DD") {
            anno = string.substr(0, 4);
            mese = string.substr(5, 2);
            data = string.substr(8, 2);
        } else if (inputFormat === "DD.MM.YYYY") {
            anno = string.substr(6, 4);
            mese = string.substr(3, 2);
            data = string.substr(0, 2);
        }
        if (outputFormat === "DDMM")
            return data + mese;
        if (outputFormat === "YYYYMMDD")
            return anno + mese + data;
        return "";
    };

    Converter.objectsToTable = function (objectArray, fieldList) {
        var tabella = [];
        if (!objectArray || !fieldList || fieldList.length === 0)
            return tabella;
        for (var i = 0; i < objectArray.length; i++) {
            var riga = [];
            for (var j = 0; j < fieldList.length; j++) {
                var valore = objectArray[i][fieldList[j]];
                if (valore !== undefined)
                    riga.push(String(valore));
            }
            tabella.push(riga);
        }
        return tabella;
    };

    // An internal ("yyyymmdd") or ISO date, at the time "hh:mm[:ss[.zzz]]" or
    // "hhmm[ss[zzz]]" when given; null for any other date text.
    Converter.toDate = function (date, time) {
        if (date === undefined || date === null)
            return null;
        date = String(date);
        var d = null;
        if (date.length === 8 && cifre(date))
            d = giorno(Number(date.substr(0, 4)), Number(date.substr(4, 2)),
                       Number(date.substr(6, 2)));
        else if (date.length === 10 && /^[0-9]{4}-[0-9]{2}-[0-9]{2}$/.test(date))
            d = giorno(Number(date.substr(0, 4)), Number(date.substr(5, 2)),
                       Number(date.substr(8, 2)));
        if (!d || time === undefined || time === null)
            return d;
        time = String(time);
        var parti = [];
        if (time.indexOf(":") >= 0) {
            if (time.length >= 5)
                parti = [time.substr(0, 2), time.substr(3, 2)];
            if (time.length >= 8)
                parti.push(time.substr(6, 2));
            if (time.length === 12)
                parti.push(time.substr(9, 3));
        } else {
            if (time.length >= 4)
                parti = [time.substr(0, 2), time.substr(2, 2)];
            if (time.length >= 6)
                parti.push(time.substr(4, 2));
            if (time.length >= 9)
                parti.push(time.substr(6, 3));
        }
        for (var i = 0; i < parti.length; i++) {
            if (!cifre(parti[i]))
                return d;
        }
        if (parti.length >= 2)
            d.setHours(Number(parti[0]), Number(parti[1]), 0, 0);
        if (parti.length >= 3)
            d.setSeconds(Number(parti[2]));
        if (parti.length >= 4)
            d.setMilliseconds(Number(parti[3]));
        return d;
    };

    Converter.objectArrayToCsv = function (headers, objArray, separator) {
        separator = conDefault(separator, ",");
        var testo = headers.join(separator) + "\n";
        for (var i = 0; i < objArray.length; i++) {
            var valori = [];
            for (var j = 0; j < headers.length; j++) {
                var valore = objArray[i][headers[j]];
                valore = valore === undefined || valore === null ? "" : String(valore);
                var racchiudi = valore.indexOf("\"") >= 0 || valore.indexOf("\t") >= 0
                                || valore.indexOf("\n") >= 0 || valore.indexOf(separator) >= 0;
                valore = valore.replace(/"/g, "\"\"");
                valori.push(racchiudi ? "\"" + valore + "\"" : valore);
            }
            testo += valori.join(separator) + "\n";
        }
        return testo;
    };

    // Rows shorter than the headers give the empty text for the rest.
    Converter.arrayToObject = function (headers, arrData, skipVoid) {
        var oggetti = [];
        for (var i = 0; i < arrData.length; i++) {
            var riga = arrData[i];
            if (skipVoid) {
                var vuota = true;
                for (var k = 0; k < riga.length && vuota; k++) {
                    if (riga[k] !== undefined && riga[k] !== null && String(riga[k]) !== "")
                        vuota = false;
                }
                if (vuota)
                    continue;
            }
            var oggetto = {};
            for (var j = 0; j < headers.length; j++)
                oggetto[headers[j]] = j < riga.length ? riga[j] : "";
            oggetti.push(oggetto);
        }
        return oggetti;
    };

    // A member the object already has as a read-only method keeps it; the
    // other functions are still added.
    for (var nome in Converter) {
        try {
            destinazione[nome] = Converter[nome];
        } catch (e) {
        }
    }
})(Korvel.Converter);
