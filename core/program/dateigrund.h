#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "sprache.h"

// Why a file could not be read or written, as the face found it; the core words it. Every cause is
// one sentence of the program's own: no message of the system is quoted inside it.
enum class Dateigrund {
    // reading
    fehlt,           // no file of that name
    ist_ordner,      // a folder
    keine_datei,     // a device, a named pipe, a socket (art)
    zu_gross,        // more than an example may have (groesse: the real size, 0 when not known)
    kein_leserecht,
    name_nicht_eindeutig,  // a name shown with U+FFFD that fits several files of its folder
    // writing
    ordner_fehlt,          // ordner: the folder the file was to go into
    ordner_im_weg,         // a folder of that name
    keine_datei_im_weg,    // a device, pipe or socket of that name (art)
    verknuepfung_auf,      // a symbolic link to a device, pipe or socket (art)
    verknuepfung_leer,     // a symbolic link to nothing
    kein_schreibrecht,     // in the folder `ordner`
    schreibgeschuetzt,     // the file itself is read-only
    platte_voll,
    nur_lesbar_eingebunden,
    // both
    name_zu_lang,
    zu_viele_verknuepfungen,
    ein_ausgabe,
    systemfehler,  // fehlername: the system's name of the error ("EBUSY"), or its number
};

enum class Dateiart { geraet, fifo, socket, unbekannt };

struct Dateifehler {
    Dateigrund grund = Dateigrund::systemfehler;
    Dateiart art = Dateiart::unbekannt;
    std::string ordner;       // the folder named by ordner_fehlt and kein_schreibrecht (as the system spells it)
    std::uint64_t groesse = 0;
    std::string fehlername;
};

// The cause as one sentence ("Auf dem Datenträger ist kein Platz mehr frei.").
std::string dateigrund_text(const Dateifehler& f, Sprache sprache = Sprache::de);

// The boxes (and the command line's lines) around them: an example that cannot be read (a file too
// large says so with its real size), a file that cannot be saved.
std::string beispiel_nicht_lesbar_text(std::string_view dateiname, const Dateifehler& f, Sprache sprache = Sprache::de);
std::string nicht_gespeichert_text(std::string_view dateiname, const Dateifehler& f, Sprache sprache = Sprache::de);

// A file's name inside a box: in quotes, shortened in the middle beyond DATEINAME_HOECHSTENS columns,
// with no byte or control character that could break or reorder the box's lines.
std::string dateiname_zitat(std::string_view name, Sprache sprache = Sprache::de);
