#include "oberflaeche.h"

#include "texte.h"

const char* box_title(BoxKind kind, Sprache sprache) {
    // The catalog's texts are literals, so the view ends in a null.
    return text(kind == BoxKind::information ? Text::box_information : Text::box_fehler, sprache).data();
}
