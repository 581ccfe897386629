#pragma once
#include "sprache.h"

class QTranslator;

// The toolkit's own texts (file dialogs, the buttons of its dialogs, an edit's context menu) in the
// program's language, from the translations the system keeps for the toolkit. English needs none:
// those texts are English. False when there is nothing to load or the system has no translation.
bool qt_uebersetzung_laden(QTranslator& uebersetzung, Sprache sprache);
