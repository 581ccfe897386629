#include "oberflaeche.h"

const char* box_title(BoxKind kind) { return kind == BoxKind::information ? "Informationen" : "Fehler"; }
