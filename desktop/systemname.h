#pragma once
#include <QString>
#include <string>

class QUrl;

// A file's name as the system spells it: bytes, UTF-8 as a rule but not always.
struct Systemname {
    std::string bytes;
};

// The name a dialog's text stands for. The toolkit shows a name that is not UTF-8 with U+FFFD in
// place of its odd bytes; each such part of the path is looked up in its folder among the names that
// are shown alike. `eindeutig` is false when several fit (then the text's own bytes are taken).
Systemname systemname(const QString& pfad, bool* eindeutig = nullptr);

// The file a dropped local address names, from its percent-encoded bytes (not through the text).
Systemname systemname(const QUrl& adresse);

// For the dialogs' suggestions and the window: the name as the toolkit shows it.
QString anzeigename(const Systemname& name);
