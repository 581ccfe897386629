#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dateigrund.h"
#include "sprache.h"

// Files of this machine, by their names as the system spells them: bytes, UTF-8 as a rule but not
// always, so a name is never converted on its way from the command line, a drop or a dialog to here.

// Reads the regular file `pfad` whole when it has at most `hoechstens` bytes. Anything else (a folder,
// a device, a named pipe, a socket, also behind a symbolic link) is refused before a byte is read: it is
// judged by its kind first, then opened without waiting (a pipe without writer would block for ever)
// and judged again by what the descriptor is, in case the name changed hands in between.
std::optional<Dateifehler> datei_lesen(const std::string& pfad, std::size_t hoechstens, std::string& daten);

// Writes `daten` to `pfad` through a temporary file in the target's folder that is renamed into place
// once everything is written and on the disk; on failure the file at `pfad`, if there is one, is
// untouched and no temporary file is left behind.
//  - Only a regular file is replaced. A folder, a device, a named pipe or a socket of that name, or a
//    symbolic link to one, is refused before anything is written.
//  - A symbolic link to a regular file stays: the file it leads to is replaced, in that file's folder.
//  - A replaced file keeps its permission bits (without set-user and set-group) and, where the system
//    allows it, its owner and group.
//  - A file the user may not write is refused, as the user's own tools refuse it. Root may write every
//    file, but a file without any write permission is a decision of its owner: it is refused for root too.
std::optional<Dateifehler> datei_schreiben(const std::string& pfad, std::string_view daten);

// Writes what a picture or sheet came to, as datei_schreiben does; the message for the user when it is
// not written (nothing was made, or the file's reason), none when it is.
std::optional<std::string> erzeugtes_schreiben(const std::string& pfad, std::string_view daten, Sprache sprache);
